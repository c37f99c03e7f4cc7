#include "tutorial/steps/CharacterSendToArenaController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/FirstRunHoles.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

CharacterSendToArenaController::CharacterSendToArenaController(ui::ScreensManager& screensManager)
    : _screensManager(screensManager) {}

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
    _arenaBtn = _characterItem->GetToArenaBtn();
    _infoCharBtn = _characterItem->GetInfoBtn();
    _mutationBtn = _characterItem->GetMutationBtn();
    if (_infoCharBtn) _infoCharBtn->SetDisableState(true);
    if (_mutationBtn) _mutationBtn->SetDisableState(true);
    _collectionsScreen->SetActiveScrollRectInCharactersContent(false);
    _imagesMask = {_characterItem->TutorialMaskLevelChar(),
                   _characterItem->TutorialMaskAdditionalPanel()};
    _areaTapRect = _characterItem->TutorialArenaAreaTapRect();
    DispatchReadyForInteraction();
}

void CharacterSendToArenaController::PerformShowHand(Done onDone) {
    Tools()->HandTool().ShowHand(_areaTapRect.get(), TutorialHand::ActionType::Tap);
    if (onDone) onDone();
}

void CharacterSendToArenaController::PerformHideHand() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::vector<TutorialHiderHole> CharacterSendToArenaController::EnumerateHolesForHider() {
    return FirstRunHoles::FromImages(_imagesMask);
}

std::vector<engine::GameObject*>
CharacterSendToArenaController::EnumerateNeededGuiObjectsForAction() {
    return FirstRunHoles::ObjectsOf({_arenaBtn.get()});
}

void CharacterSendToArenaController::PerformStartActionTracking() {
    if (_arenaBtn) _clickHandle = _arenaBtn->AddListener([this] { OnArenaClick(); });
}

void CharacterSendToArenaController::PerformStopActionTracking() {
    if (_arenaBtn) _arenaBtn->RemoveListener(_clickHandle);
    _clickHandle = {};
}

void CharacterSendToArenaController::OnArenaClick() {
    if (_infoCharBtn) _infoCharBtn->SetNormalState();
    if (_mutationBtn) _mutationBtn->SetNormalState();
    if (_collectionsScreen) _collectionsScreen->SetActiveScrollRectInCharactersContent(true);
    DispatchActionDone();
}

void CharacterSendToArenaController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Stop();
    _collectionsScreen = nullptr;
    _characterItem = nullptr;
    _imagesMask.clear();
    _arenaBtn = nullptr;
    _infoCharBtn = nullptr;
    _mutationBtn = nullptr;
    _areaTapRect = nullptr;
}

}  // namespace kestrune
