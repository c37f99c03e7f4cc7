/*
 * Points the hand at one button in the selected card's panel and ends the step when it is tapped.
 * PerformLoad needs both the collections screen and a selected card, and leaves the rest to
 * Collect once the card's panel is ready. Collect gets the button from the subclass and switches
 * the grid's scrolling off; OnButtonClick switches it on again.
 */
#include "tutorial/steps/ShowMeHowCardPanelButtonController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

ShowMeHowCardPanelButtonController::ShowMeHowCardPanelButtonController(
    ui::ScreensManager* screensManager)
    : ShowMeHowObjectController(), _screensManager(screensManager) {}

bool ShowMeHowCardPanelButtonController::PerformLoad(const std::string&) {
    auto* screen = _screensManager != nullptr
                       ? dynamic_cast<ui::CollectionsScreen*>(_screensManager->CurrentScreen())
                       : nullptr;
    if (screen == nullptr) return false;
    _collectionsScreen = screen;
    ui::CharactersContent* grid = screen->GetCharactersContent();
    ui::CharacterItem* card = grid != nullptr ? grid->SelectCharacter() : nullptr;
    if (card == nullptr) return false;
    _characterItem = card;
    // The panel's current state and its ready event are passed together, so a panel that is
    // already open need not raise the event again.
    return CollectWhenReady(card->IsReadyAdditionalPanelForInteraction(),
                            card->ReadyAdditionalPanelForInteractionEvent,
                            [this] { return Collect(); });
}

bool ShowMeHowCardPanelButtonController::Collect() {
    ui::CharacterItem* card = _characterItem.get();
    ui::CollectionsScreen* screen = _collectionsScreen.get();
    // Either may have gone since PerformLoad, so both are read again from their references.
    if (card == nullptr || screen == nullptr) return false;
    _button = TargetButton(*card);
    // Scrolling is stopped before the card is brought into view, so that the player cannot drag it
    // away again.
    SetGridScrolling(false);
    if (ui::CharactersContent* grid = screen->GetCharactersContent()) {
        grid->CheckViewCharacterItem(*card);
    }
    _areaTapRect = RectOf(_button.get());
    return true;
}

void ShowMeHowCardPanelButtonController::PerformShowHand(Done onDone) {
    PointHand(_areaTapRect.get(), false);
    if (onDone) onDone();
}

void ShowMeHowCardPanelButtonController::PerformHideHand() { HideHandThroughTool(); }

std::vector<engine::GameObject*>
ShowMeHowCardPanelButtonController::EnumerateNeededGuiObjectsForAction() {
    if (ui::TextBtn* button = _button.get()) return {button->gameObject()};
    return {};
}

void ShowMeHowCardPanelButtonController::PerformStartActionTracking() {
    _buttonListener.Attach(_button.get(), [this] { OnButtonClick(); });
}

void ShowMeHowCardPanelButtonController::PerformStopActionTracking() { _buttonListener.Detach(); }

void ShowMeHowCardPanelButtonController::OnButtonClick() {
    OnButtonTapped();
    // Has to happen before Dispose clears _collectionsScreen, after which SetGridScrolling does
    // nothing.
    SetGridScrolling(true);
    DispatchActionDone();
}

void ShowMeHowCardPanelButtonController::SetGridScrolling(bool isActive) {
    if (ui::CollectionsScreen* screen = _collectionsScreen.get()) {
        screen->SetActiveScrollRectInCharactersContent(isActive);
    }
}

void ShowMeHowCardPanelButtonController::Dispose() {
    ShowMeHowObjectController::Dispose();
    _buttonListener.Detach();
    _collectionsScreen = nullptr;
    _characterItem = nullptr;
    _button = nullptr;
    _areaTapRect = nullptr;
    // Hides the hand here too, for a step that is disposed without PerformHideHand having run.
    HideHandThroughTool();
}

}  // namespace kestrune
