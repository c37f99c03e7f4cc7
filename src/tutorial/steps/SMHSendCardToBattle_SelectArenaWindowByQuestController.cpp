/*
 * Points the hand at the arena rows in turn and turns the first tap on one into a delayed finish.
 * Collect caches the window's row list and a parallel list of tap rects; the pointing sequence and
 * the tap listeners are both built from that row list. _arenaItems points into the window, so it
 * is used only while _selectArenaWindow is live. After a tap, _stepTimeoutTween holds the pending
 * finish, which sets the quest progress, switches the screen and then reports the action as done.
 */
#include "tutorial/steps/SMHSendCardToBattle_SelectArenaWindowByQuestController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune {

namespace {

constexpr std::int32_t kQuestType = 3;
constexpr float kTapToQuestsSeconds = 2.0f;

}  // namespace

SMHSendCardToBattle_SelectArenaWindowByQuestController::
    SMHSendCardToBattle_SelectArenaWindowByQuestController(ui::WindowsManager* windowsManager,
                                                           ui::ScreensManager* screensManager)
    : ShowMeHowObjectController(),
      _windowsManager(windowsManager),
      _screensManager(screensManager) {}

bool SMHSendCardToBattle_SelectArenaWindowByQuestController::PerformLoad(const std::string&) {
    return LoadTopWindow(_windowsManager, _selectArenaWindow, [this] { return Collect(); });
}

bool SMHSendCardToBattle_SelectArenaWindowByQuestController::Collect() {
    ui::SelectArenaWindow* window = _selectArenaWindow.get();
    if (window == nullptr) return false;
    _arenaItems = &window->GetArenaItems();
    _scrollRect = window->ScrollRect();
    for (const auto& row : *_arenaItems) {
        // A null row adds a null rect, so that _areaTapRects[i] still belongs to row i when the
        // sequence is built.
        _areaTapRects.emplace_back(row ? row->AreaTapRect() : nullptr);
    }
    return true;
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::PerformShowHand(Done onDone) {
    ShowAnimationSelectArena();
    if (onDone) onDone();
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::PerformHideHand() {
    KillSeqShowAnimationSelectArena();
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::ShowAnimationSelectArena() {
    // Scroll watching calls this again to resume, so the old sequence is killed before a new one
    // starts from the first row.
    KillSeqShowAnimationSelectArena();
    std::vector<PointAt> targets;
    if (_arenaItems != nullptr && _selectArenaWindow) {
        const std::size_t count = _arenaItems->size();
        for (std::size_t i = 0; i < count; ++i) {
            // With four rows only i = 3 is last. That target sets the vertical scroll position to
            // 0 after CheckViewArenaItem, so the fixed position wins over the one chosen for the
            // row, and the hand is placed after both.
            const bool last = i + 1 == count;
            targets.emplace_back([this, row = (*_arenaItems)[i], rect = _areaTapRects[i], last] {
                ui::SelectArenaWindow* window = _selectArenaWindow.get();
                if (window != nullptr && row) window->CheckViewArenaItem(*row);
                if (last) {
                    if (engine::ScrollRect* scroll = _scrollRect.get()) {
                        scroll->SetVerticalNormalizedPosition(0.0f);
                    }
                }
                PointHand(rect.get(), true);
            });
        }
    }
    _showAnimationSelectArenaSequence = StartPointingSequence(
        _scrollRect.get(), targets, true,
        "SMHSendCardToBattle_SelectArenaWindowByQuestController :: ShowAnimationSelectArena");
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::KillSeqShowAnimationSelectArena() {
    KillSequence(_showAnimationSelectArenaSequence);
}

std::vector<engine::GameObject*>
SMHSendCardToBattle_SelectArenaWindowByQuestController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    if (_arenaItems == nullptr || !_selectArenaWindow) return objects;
    for (const auto& row : *_arenaItems) {
        if (ui::ArenaItem* live = row.get()) objects.push_back(live->gameObject());
    }
    return objects;
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::PerformStartActionTracking() {
    AttachScrollWatch(
        _scrollRect.get(), [this] { KillSeqShowAnimationSelectArena(); },
        [this] { ShowAnimationSelectArena(); });
    _arenaListeners.clear();
    if (_arenaItems == nullptr || !_selectArenaWindow) return;
    _arenaListeners.resize(_arenaItems->size());
    for (std::size_t i = 0; i < _arenaItems->size(); ++i) {
        ui::ArenaItem* row = (*_arenaItems)[i].get();
        // A null row still takes a listener slot, attached to a null button, which keeps the
        // listener indexes equal to the row indexes.
        _arenaListeners[i].Attach(row != nullptr ? row->ItemBtn() : nullptr,
                                  [this] { OnArenaClick(); });
    }
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::PerformStopActionTracking() {
    DetachScrollWatch();
    for (ButtonListener& listener : _arenaListeners) listener.Detach();
    _arenaListeners.clear();
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::OnArenaClick() {
    // A pending tween doubles as the "already tapped" flag. With the 2 s delay, a second tap after
    // 1 s is ignored: it neither restarts the wait nor sets the progress twice.
    if (_stepTimeoutTween) return;
    KillSeqShowAnimationSelectArena();
    _stepTimeoutTween = DelayedCall(
        kTapToQuestsSeconds,
        [this] {
            // The handle is dropped first because this call has already fired, and a handle left
            // set would make OnArenaClick ignore taps.
            _stepTimeoutTween.reset();
            if (Tutorial() != nullptr) Tutorial()->SetProgressSMHQuest(kQuestType, 1);
            if (_screensManager != nullptr) {
                _screensManager->SwitchToDailyQuest(ui::SlideDirection::None);
            }
            DispatchActionDone();
        },
        "SMHSendCardToBattle_SelectArenaWindowByQuestController :: OnArenaClick (1)");
}

void SMHSendCardToBattle_SelectArenaWindowByQuestController::Dispose() {
    ShowMeHowObjectController::Dispose();
    for (ButtonListener& listener : _arenaListeners) listener.Detach();
    _arenaListeners.clear();
    // Hiding the hand and stopping the tracking both leave the delayed finish running, so it is
    // cancelled here; its callback captures this and must not run after disposal.
    KillTween(_stepTimeoutTween);
    _selectArenaWindow = nullptr;
    _arenaItems = nullptr;
    _scrollRect = nullptr;
    _areaTapRects.clear();
    KillSeqShowAnimationSelectArena();
}

}  // namespace kestrune
