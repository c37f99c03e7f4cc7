/*
 * Waits for the collections screen, then passes the tutorial cell's button, tap area and two mask
 * images to the base tap step through SetTarget, having first stopped the grid from scrolling.
 * PerformLoad starts the wait, OnReady completes the setup, and Dispose ends the wait and clears
 * both references.
 */
#include "tutorial/steps/SelectCharacterItemController.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

SelectCharacterItemController::SelectCharacterItemController(ui::ScreensManager& screensManager)
    : FirstRunTapController(TutorialHand::ActionType::Full), _screensManager(screensManager) {}

bool SelectCharacterItemController::PerformLoad(const std::string&) {
    _collectionsScreen = dynamic_cast<ui::CollectionsScreen*>(_screensManager.CurrentScreen());
    if (!_collectionsScreen) return false;
    // _collectionsScreen has to be set before the wait starts, because OnReady dereferences it
    // unchecked.
    _readyWait.Start(*_collectionsScreen, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void SelectCharacterItemController::OnReady() {
    ui::CharactersContent* grid = _collectionsScreen->GetCharactersContent();
    _characterItem = grid != nullptr ? grid->GetTutorCharacterItem() : nullptr;
    // Without a cell the grid is not frozen and no target is set.
    if (!_characterItem) return;
    _collectionsScreen->SetActiveScrollRectInCharactersContent(false);
    SetTarget(_characterItem->GetItemBtn(), _characterItem->TutorialCharAreaTap(),
              {_characterItem->TutorialMaskChar(), _characterItem->TutorialMaskLevelChar()});
}

void SelectCharacterItemController::Dispose() {
    FirstRunTapController::Dispose();
    _readyWait.Stop();
    _collectionsScreen = nullptr;
    _characterItem = nullptr;
}

}  // namespace kestrune
