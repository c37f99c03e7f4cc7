#include "tutorial/steps/SelectCharacterItemController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

SelectCharacterItemController::SelectCharacterItemController(ui::ScreensManager& screensManager)
    : _screensManager(screensManager) {}

bool SelectCharacterItemController::PerformLoad(const std::string&) {
    _collectionsScreen = dynamic_cast<ui::CollectionsScreen*>(_screensManager.CurrentScreen());
    if (!_collectionsScreen) return false;
    _readyWait.Start(*_collectionsScreen, [this] { OnReady(); });
    return IsReadyForInteraction();
}

void SelectCharacterItemController::OnReady() {
    ui::CharactersContent* grid = _collectionsScreen->GetCharactersContent();
    _characterItem = grid != nullptr ? grid->GetTutorCharacterItem() : nullptr;
    if (!_characterItem) return;
    _button = _characterItem->GetItemBtn();
    _collectionsScreen->SetActiveScrollRectInCharactersContent(false);
    _imagesMask = {_characterItem->TutorialMaskChar(), _characterItem->TutorialMaskLevelChar()};
    _areaTapRect = _characterItem->TutorialCharAreaTap();
    DispatchReadyForInteraction();
}

void SelectCharacterItemController::PerformShowHand(Done onDone) {
    Tools()->HandTool().ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Full);
    if (onDone) onDone();
}

void SelectCharacterItemController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<TutorialHiderHole> SelectCharacterItemController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesMask);
}

std::vector<engine::GameObject*>
SelectCharacterItemController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_button.get()});
}

void SelectCharacterItemController::PerformStartActionTracking() {
    if (_button) _clickHandle = _button->AddListener([this] { OnClick(); });
}

void SelectCharacterItemController::PerformStopActionTracking() {
    if (_button) _button->RemoveListener(_clickHandle);
    _clickHandle = {};
}

void SelectCharacterItemController::OnClick() { DispatchActionDone(); }

void SelectCharacterItemController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _collectionsScreen = nullptr;
    _characterItem = nullptr;
    _imagesMask.clear();
    _button = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
