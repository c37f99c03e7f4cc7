/*
 * Leads the player to tap the arena button of one character item in the collection. Loading finds
 * the item and waits for its additional panel; the item's other two buttons and the grid's scroll
 * are then locked, and the tap unlocks them before the base class handles it.
 */
#include "tutorial/steps/CharacterSendToArenaController.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

CharacterSendToArenaController::CharacterSendToArenaController(ui::ScreensManager& screensManager)
    : FirstRunTapController(TutorialHand::ActionType::Tap), _screensManager(screensManager) {}

bool CharacterSendToArenaController::PerformLoad(const std::string&) {
    _collectionsScreen = dynamic_cast<ui::CollectionsScreen*>(_screensManager.CurrentScreen());
    if (!_collectionsScreen) return false;
    ui::CharactersContent* grid = _collectionsScreen->GetCharactersContent();
    _characterItem = grid != nullptr ? grid->GetTutorCharacterItem() : nullptr;
    if (!_characterItem) return false;
    _readyWait.StartAdditionalPanel(*_characterItem, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void CharacterSendToArenaController::OnReady() {
    _infoCharBtn = _characterItem->GetInfoBtn();
    _mutationBtn = _characterItem->GetMutationBtn();
    if (_infoCharBtn) _infoCharBtn->SetDisableState(true);
    if (_mutationBtn) _mutationBtn->SetDisableState(true);
    // With the scroll off, the item cannot be dragged away from under the hand.
    _collectionsScreen->SetActiveScrollRectInCharactersContent(false);
    SetTarget(
        _characterItem->GetToArenaBtn(), _characterItem->TutorialArenaAreaTapRect(),
        {_characterItem->TutorialMaskLevelChar(), _characterItem->TutorialMaskAdditionalPanel()});
}

void CharacterSendToArenaController::OnTap() {
    if (_infoCharBtn) _infoCharBtn->SetNormalState();
    if (_mutationBtn) _mutationBtn->SetNormalState();
    if (_collectionsScreen) _collectionsScreen->SetActiveScrollRectInCharactersContent(true);
    // Comes last: if the step were disposed of during this call, the references needed for
    // unlocking would already be null.
    FirstRunTapController::OnTap();
}

void CharacterSendToArenaController::Dispose() {
    FirstRunTapController::Dispose();
    // Stopped before the references are cleared, because OnReady uses the item and the screen
    // without testing them.
    _readyWait.Stop();
    _collectionsScreen = nullptr;
    _characterItem = nullptr;
    _infoCharBtn = nullptr;
    _mutationBtn = nullptr;
}

}  // namespace kestrune
