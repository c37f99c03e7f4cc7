/*
 * Runs the card-picking step on whichever page implements IShowMeHowDeckChooser. PerformLoad takes
 * the current page or waits for a switch to one, and Collect then stores the scroll list, the
 * pickable cards and the Fight button. Showing the hand schedules one timed pass over the cards,
 * scrolling the list as it goes. A card tap rereads the cards and either starts a new pass or
 * hands over to Fight, whose tap ends the step. The pass, the scroll watch and the taps share one
 * sequence, which is killed before it is replaced.
 */
#include "tutorial/steps/SMHDungeon_SelectCardsController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/dungeons/IShowMeHowDeckChooser.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"

#include <algorithm>

namespace kestrune {

namespace {

constexpr float kCardSeconds = 2.0f;
constexpr float kFirstCardSeconds = 0.5f;
// World corners: bottom-left, top-left, top-right, bottom-right.
constexpr std::size_t kBottomLeft = 0;
constexpr std::size_t kTopLeft = 1;

}  // namespace

SMHDungeon_SelectCardsController::SMHDungeon_SelectCardsController(
    ui::ScreensManager* screensManager, engine::Canvas* mainCanvas, engine::Camera* mainCamera)
    : ShowMeHowObjectController(),
      _screensManager(screensManager),
      _mainCanvas(mainCanvas),
      _mainCamera(mainCamera) {}

// The returned flag tells whether the step is ready now. When the page is still to come the result
// is false, and the switch callback dispatches readiness itself once TakeHost succeeds.
bool SMHDungeon_SelectCardsController::PerformLoad(const std::string&) {
    if (_screensManager == nullptr) return false;
    const auto isHost = [this] {
        return dynamic_cast<IShowMeHowDeckChooser*>(_screensManager->CurrentScreen()) != nullptr;
    };
    if (isHost()) return TakeHost();
    WaitForScreenSwitch(_screensManager, isHost, [this] {
        if (TakeHost()) DispatchReadyForInteraction();
    });
    return false;
}

bool SMHDungeon_SelectCardsController::TakeHost() {
    ui::Screen* screen = _screensManager->CurrentScreen();
    auto* chooser = dynamic_cast<IShowMeHowDeckChooser*>(screen);
    if (chooser == nullptr) return false;
    // _screen and _dungeonBattleScreen describe the same object and must be set together: the
    // interface pointer cannot tell whether the page still lives, so DeckChooser tests the Ref
    // before handing it out.
    _screen = screen;
    _dungeonBattleScreen = chooser;
    return CollectWhenReady(chooser->IsReadyForTutorial(), chooser->ReadyForTutorialEvent(),
                            [this] { return Collect(); });
}

IShowMeHowDeckChooser* SMHDungeon_SelectCardsController::DeckChooser() const {
    return _screen ? _dungeonBattleScreen : nullptr;
}

// Runs through CollectWhenReady, possibly well after TakeHost, so the page is looked up again and
// a vanished one gives false.
bool SMHDungeon_SelectCardsController::Collect() {
    IShowMeHowDeckChooser* chooser = DeckChooser();
    if (chooser == nullptr) return false;
    _scrollRect = chooser->CardsScrollRect();
    GetItems();
    _fightBtn = chooser->DeckFightButton();
    _selectCount = 0;
    // A snapshot: GetItems rebuilds _cardButtons after each pick, while the objects listed for the
    // action stay those found here.
    _neededButtons = _cardButtons;
    return true;
}

// Fills two parallel lists, where the same index means the same card. Both are cleared before the
// page is checked, so a page that is gone leaves them empty, which OnCardClick treats as no card
// left.
void SMHDungeon_SelectCardsController::GetItems() {
    _cardButtons.clear();
    _areaTapRects.clear();
    IShowMeHowDeckChooser* chooser = DeckChooser();
    if (chooser == nullptr) return;
    for (const IShowMeHowDeckChooser::Card& card : chooser->DeckCards()) {
        if (!card.canSelect) continue;
        _cardButtons.emplace_back(card.button);
        _areaTapRects.emplace_back(card.rect);
    }
}

// Completion is reported as soon as the pass is scheduled, without waiting for the hand to visit
// the cards.
void SMHDungeon_SelectCardsController::PerformShowHand(Done onDone) {
    ShowAnimationSelectCard();
    if (onDone) onDone();
}

void SMHDungeon_SelectCardsController::PerformHideHand() { HideHandThroughTool(); }

void SMHDungeon_SelectCardsController::ShowAnimationSelectCard() {
    // An earlier pass must go first, or its remaining callbacks would pull the hand away from the
    // new one.
    KillSeqShowAnimationSelectCard();
    _showAnimationSelectCardSequence = tween::Sequence::Create();
    for (std::size_t i = 0; i < _areaTapRects.size(); ++i) {
        // Cards 0, 1 and 2 get their turn at 0.5 s, 2.5 s and 4.5 s. No loop is set, so the hand
        // stays on the last card after the pass.
        _showAnimationSelectCardSequence->InsertCallback(
            static_cast<float>(i) * kCardSeconds + kFirstCardSeconds,
            [this, rect = _areaTapRects[i]] {
                // Scrolling precedes pointing, so that the hand is aimed after the list has been
                // told to move. The lambda holds its own Ref to the rect and does not index a list
                // that GetItems may rebuild.
                ItemIsVisible(rect.get());
                PointHand(rect.get(), true);
            });
    }
    _showAnimationSelectCardSequence->SetDebugLabel(
        "SMHDungeon_SelectCardsController :: ShowAnimationSelectCard (1)");
}

void SMHDungeon_SelectCardsController::KillSeqShowAnimationSelectCard() {
    KillSequence(_showAnimationSelectCardSequence);
}

// Goes from world to screen to canvas units. Without a canvas rect the screen point is returned
// instead; comparisons still hold, because both corners of a comparison take the same path.
engine::Vector2 SMHDungeon_SelectCardsController::CanvasPoint(const engine::Vector3& world) const {
    const engine::Vector2 screenPoint =
        engine::RectTransformUtility::WorldToScreenPoint(_mainCamera, world);
    auto* canvasRect = _mainCanvas != nullptr
                           ? dynamic_cast<engine::RectTransform*>(_mainCanvas->transform())
                           : nullptr;
    if (canvasRect == nullptr) return screenPoint;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screenPoint,
                                                                     _mainCamera, local);
    return local;
}

// Compares the card's top and bottom edges with those of the viewport and scrolls by one step, not
// until the card fits. A scroll list without its own viewport is measured by its own rect.
void SMHDungeon_SelectCardsController::ItemIsVisible(engine::RectTransform* card) {
    engine::ScrollRect* scroll = _scrollRect.get();
    if (scroll == nullptr || card == nullptr) return;
    engine::RectTransform* viewport =
        scroll->viewport() != nullptr ? scroll->viewport()
                                      : dynamic_cast<engine::RectTransform*>(scroll->transform());
    engine::RectTransform* content = scroll->content();
    if (viewport == nullptr || content == nullptr) return;
    const auto viewCorners = viewport->GetWorldCorners();
    const auto cardCorners = card->GetWorldCorners();
    const float contentHeight = content->rect().height;
    // Turns ScrollStep into a share of the content height: 2400 units give 600 / 2400 = 0.25.
    // Content of 600 units or less gives 1, a jump to the end, which also keeps a zero height out
    // of the division.
    const float step = contentHeight > ScrollStep ? ScrollStep / contentHeight : 1.0f;
    // Position 1 is the top of the list and 0 the bottom, so a card above the viewport raises the
    // value. The clamp keeps it in range: 0.9 + 0.25 becomes 1.
    if (CanvasPoint(cardCorners[kTopLeft]).y > CanvasPoint(viewCorners[kTopLeft]).y) {
        scroll->SetVerticalNormalizedPosition(
            std::min(1.0f, scroll->verticalNormalizedPosition() + step));
    }
    if (CanvasPoint(cardCorners[kBottomLeft]).y < CanvasPoint(viewCorners[kBottomLeft]).y) {
        scroll->SetVerticalNormalizedPosition(
            std::max(0.0f, scroll->verticalNormalizedPosition() - step));
    }
}

std::vector<engine::GameObject*>
SMHDungeon_SelectCardsController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const auto& button : _neededButtons) {
        if (ui::BaseBtn* live = button.get()) objects.push_back(live->gameObject());
    }
    if (ui::BaseBtn* fight = _fightBtn.get()) objects.push_back(fight->gameObject());
    return objects;
}

void SMHDungeon_SelectCardsController::PerformStartActionTracking() {
    // Clears listeners of an earlier start, so that a repeated call does not leave two sets
    // attached.
    DetachAll();
    AttachScrollWatch(
        _scrollRect.get(), [this] { KillSeqShowAnimationSelectCard(); },
        [this] { ShowAnimationSelectCard(); });
    // Kept in step with _cardListeners by index. _cardButtons cannot serve for that later, since
    // its indices shift when GetItems drops picked cards.
    _listenedButtons = _cardButtons;
    _cardListeners.resize(_cardButtons.size());
    for (std::size_t i = 0; i < _cardButtons.size(); ++i) {
        _cardListeners[i].Attach(_cardButtons[i].get(), [this] { OnCardClick(); });
    }
    _fightListener.Attach(_fightBtn.get(), [this] { OnFightClick(); });
}

void SMHDungeon_SelectCardsController::PerformStopActionTracking() { DetachAll(); }

void SMHDungeon_SelectCardsController::DetachAll() {
    DetachScrollWatch();
    for (ButtonListener& listener : _cardListeners) listener.Detach();
    _cardListeners.clear();
    _listenedButtons.clear();
    _fightListener.Detach();
}

// Stops the pass, rereads the cards and counts the tap. With cards left, taps one to four start a
// new pass; the fifth makes _selectCount 5, fails the test and moves on to Fight, as does an empty
// list at any count.
void SMHDungeon_SelectCardsController::OnCardClick() {
    KillSeqShowAnimationSelectCard();
    GetItems();
    ++_selectCount;
    if (_selectCount < MaxSelectCount && !_cardButtons.empty()) {
        ShowAnimationSelectCard();
        return;
    }
    KillSeqShowAnimationSelectCard();
    if (ui::BaseBtn* fight = _fightBtn.get()) PointHand(RectOf(fight), true);
    for (const auto& button : _cardButtons) {
        ui::BaseBtn* live = button.get();
        if (live == nullptr) continue;
        // Finds the card's listener by button identity, because its place in _cardButtons may
        // differ from its place among the listeners. Left attached, it could lead back into
        // OnCardClick after the hand has moved to Fight.
        for (std::size_t i = 0; i < _cardListeners.size() && i < _listenedButtons.size(); ++i) {
            if (_listenedButtons[i].get() == live) _cardListeners[i].Detach();
        }
        live->Lock();
    }
}

void SMHDungeon_SelectCardsController::OnFightClick() {
    KillSeqShowAnimationSelectCard();
    // Progress is set before completion is dispatched, so whatever reacts to the end of the step
    // finds it already reported.
    if (Tutorial() != nullptr) Tutorial()->SetProgressSMHQuest(QuestType, 1);
    DispatchActionDone();
}

// The sequence callbacks capture this, so the sequence must be killed here and not outlive the
// step.
void SMHDungeon_SelectCardsController::Dispose() {
    ShowMeHowObjectController::Dispose();
    DetachAll();
    _screen = nullptr;
    _dungeonBattleScreen = nullptr;
    _cardButtons.clear();
    _areaTapRects.clear();
    _neededButtons.clear();
    _scrollRect = nullptr;
    _fightBtn = nullptr;
    KillSeqShowAnimationSelectCard();
}

}  // namespace kestrune
