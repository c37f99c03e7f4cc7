/*
 * Sends the hand round the eligible cards and ends the step on a tap on one of them. Collect turns
 * the grid's cells into three lists matched by index, in the order the subclass's EligibleCards
 * returns; the pointing sequence and the tap listeners are built from these lists. During
 * tracking, the scroll watch is given one callback that kills the sequence and one that builds it
 * anew.
 */
#include "tutorial/steps/ShowMeHowCardChoiceController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionItem.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

#include <utility>

namespace kestrune {

ShowMeHowCardChoiceController::ShowMeHowCardChoiceController(ui::ScreensManager* screensManager,
                                                             bool scrollTopAtPassEnd,
                                                             std::string label)
    : ShowMeHowObjectController(),
      _screensManager(screensManager),
      _scrollTopAtPassEnd(scrollTopAtPassEnd),
      _label(std::move(label)) {}

bool ShowMeHowCardChoiceController::PerformLoad(const std::string&) {
    auto* screen = _screensManager != nullptr
                       ? dynamic_cast<ui::CollectionsScreen*>(_screensManager->CurrentScreen())
                       : nullptr;
    if (screen == nullptr) return false;
    _collectionsScreen = screen;
    return CollectWhenReady(screen->IsReadyForInteraction(), screen->ReadyForInteractionEvent,
                            [this] { return Collect(); });
}

bool ShowMeHowCardChoiceController::Collect() {
    // Collect is handed over as a callback and may run later than PerformLoad, so the screen is
    // read again from the reference and checked.
    ui::CollectionsScreen* screen = _collectionsScreen.get();
    ui::CharactersContent* grid = screen != nullptr ? screen->GetCharactersContent() : nullptr;
    if (grid == nullptr) return false;
    std::vector<ui::CharacterItem*> cells;
    for (ui::CollectionItem* item : grid->Items()) {
        if (auto* cell = dynamic_cast<ui::CharacterItem*>(item)) cells.push_back(cell);
    }
    for (ui::CharacterItem* cell : EligibleCards(cells)) {
        // Each card adds one entry to each list, even if its button or rect is null, so an index
        // names the same card in all three: for cards A and B, _areaTapRects[1] belongs to B.
        _characterItemsShowHand.emplace_back(cell);
        _buttons.emplace_back(cell->GetItemBtn());
        _areaTapRects.emplace_back(cell->TutorialCharAreaTap());
    }
    _scrollRect = grid->ScrollRect();
    // True even when no card is eligible; the lists are then empty and a failure means only that
    // the grid is missing.
    return true;
}

void ShowMeHowCardChoiceController::PerformShowHand(Done onDone) {
    OnHandShown();
    ShowAnimationSelectCard();
    // Runs once the sequence has been started, not when it has finished.
    if (onDone) onDone();
}

void ShowMeHowCardChoiceController::PerformHideHand() { KillSeqShowAnimationSelectCard(); }

void ShowMeHowCardChoiceController::ShowAnimationSelectCard() {
    // The running sequence is killed first, so that two of them never move the hand at the same
    // time.
    KillSeqShowAnimationSelectCard();
    std::vector<PointAt> targets;
    for (std::size_t i = 0; i < _characterItemsShowHand.size(); ++i) {
        // The cell and rect references are copied into the target, while screen and grid are
        // looked up when its turn comes, since they may be gone by then.
        targets.emplace_back([this, cell = _characterItemsShowHand[i], rect = _areaTapRects[i]] {
            ui::CollectionsScreen* screen = _collectionsScreen.get();
            ui::CharactersContent* grid =
                screen != nullptr ? screen->GetCharactersContent() : nullptr;
            // The cell is brought into view before the hand points, because scrolling the grid can
            // move the tap rect.
            if (grid != nullptr && cell) grid->CheckViewCharacterItem(*cell);
            PointHand(rect.get(), true);
        });
    }
    _showAnimationSelectCardSequence = StartPointingSequence(
        _scrollRect.get(), targets, _scrollTopAtPassEnd, _label + " :: ShowAnimationSelectCard");
}

void ShowMeHowCardChoiceController::KillSeqShowAnimationSelectCard() {
    KillSequence(_showAnimationSelectCardSequence);
}

std::vector<engine::GameObject*>
ShowMeHowCardChoiceController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const auto& button : _buttons) {
        // Null buttons are left out, so the result can be shorter than _buttons and must not be
        // matched to it by index.
        if (ui::BaseBtn* live = button.get()) objects.push_back(live->gameObject());
    }
    return objects;
}

void ShowMeHowCardChoiceController::PerformStartActionTracking() {
    AttachScrollWatch(
        _scrollRect.get(), [this] { KillSeqShowAnimationSelectCard(); },
        [this] { ShowAnimationSelectCard(); });
    _cardListeners.clear();
    // Sized before anything is attached, so that the vector does not grow and move listeners
    // already in use.
    _cardListeners.resize(_buttons.size());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _cardListeners[i].Attach(_buttons[i].get(), [this] { OnCardClick(); });
    }
}

void ShowMeHowCardChoiceController::PerformStopActionTracking() {
    DetachScrollWatch();
    for (ButtonListener& listener : _cardListeners) listener.Detach();
    _cardListeners.clear();
}

void ShowMeHowCardChoiceController::OnCardClick() {
    // The subclass hook runs first, while the step has not yet been reported as done.
    OnCardTapped();
    DispatchActionDone();
}

void ShowMeHowCardChoiceController::Dispose() {
    ShowMeHowObjectController::Dispose();
    // After a normal stop the list is already empty and this does nothing; it matters when
    // listeners are still attached.
    for (ButtonListener& listener : _cardListeners) listener.Detach();
    _cardListeners.clear();
    _collectionsScreen = nullptr;
    _characterItemsShowHand.clear();
    _buttons.clear();
    _areaTapRects.clear();
    _scrollRect = nullptr;
    KillSeqShowAnimationSelectCard();
}

}  // namespace kestrune
