/*
 * Lists the events about the player's own cards and level, and gives two of them, the tutorial
 * battle's result and a level-up, special treatment while the first-run chain runs. The level-up
 * is taken out of _itemsData into _userLevelUp, while the battle is only copied into
 * _tutorBattleWin. Completed tutorial steps play the held event's row through PlayTutorialRow,
 * which lists it again if needed, marks it as shown and runs the follow-up. Once the chain is
 * complete, new rows are simply animated and marked as shown.
 */
#include "ui/bets/MyCardsContent.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "server/game/EEventType.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/IEventsFeed.h"
#include "ui/bets/IEventsTutorial.h"
#include "ui/bets/IEventsWindows.h"
#include "ui/framework/InfiniteScroll.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

// Frames that PlayTutorialRow and OnNewEventsAdded let pass before they ask FindRow for a row's
// view.
constexpr int kRowWaitFrames = 2;

// The event carries its type as a plain integer, so a number without an enum value simply matches
// nothing.
bool IsType(const kestrune::ResponseEvent& e, EEventType type) {
    return e.type == static_cast<std::int32_t>(type);
}

}  // namespace

void MyCardsContent::RegisterComponent() {
    engine::ComponentRegistry::Register<MyCardsContent>("MyCardsContent");
}

void MyCardsContent::Init(std::shared_ptr<IEventsFeed> eventsController,
                          kestrune::AppContent* appContent, IEventsTutorial* tutorialController,
                          std::shared_ptr<kestrune::PlayerController> playerController,
                          kestrune::AnalyticsService* analyticsService,
                          IEventsWindows* windowsManager,
                          std::shared_ptr<kestrune::SettingsController> settingsController,
                          std::shared_ptr<UiFactory> uiFactory) {
    // Borrowed as a plain pointer, so the controller must outlive this tab's use of it.
    _tutorialController = tutorialController;
    // The braces fill the services by position, so this order has to follow the order of their
    // fields.
    SetServices({std::move(eventsController), appContent, std::move(playerController),
                 analyticsService, windowsManager, std::move(settingsController),
                 std::move(uiFactory)});
}

// Battles and player level-ups must stay accepted here, because the tutorial code searches
// _itemsData for both. A type without a case is refused.
bool MyCardsContent::IsListedType(std::int32_t type) const {
    switch (static_cast<EEventType>(type)) {
        case EEventType::ModificationDone:
        case EEventType::BattleDone:
        case EEventType::CardManualSwitch:
        case EEventType::UserLevelUp:
        case EEventType::CharLevelUp: return true;
        default: return false;
    }
}

// Reorders only the player level-ups, among the positions the base sort gave them, so no other
// event moves. With level 3 at index 1 and level 5 at index 4, places is {1, 4}, and level 5 is
// written to index 1 and level 3 to index 4.
void MyCardsContent::SortItems() {
    EventListContent::SortItems();
    // The level-ups keep the places they took, highest level first among them.
    std::vector<std::size_t> places;
    std::vector<kestrune::ResponseEvent> levelUps;
    for (std::size_t i = 0; i < _itemsData.size(); ++i) {
        if (!IsType(_itemsData[i], EEventType::UserLevelUp)) continue;
        places.push_back(i);
        levelUps.push_back(_itemsData[i]);
    }
    // Stable, so level-ups of equal level keep the order of the base sort.
    std::stable_sort(levelUps.begin(), levelUps.end(),
                     [](const auto& a, const auto& b) { return a.level > b.level; });
    for (std::size_t k = 0; k < places.size(); ++k) _itemsData[places[k]] = levelUps[k];
}

void MyCardsContent::Load() {
    // The base load comes first, because PrepareDataTutor, which prepares the tutorial rows,
    // searches _itemsData.
    EventListContent::Load();
    if (_tutorialController != nullptr) _tutorialController->PrepareDataForSevenStep();
}

// A false answer also proves that _tutorialController is set, so OnReady and OnNewEventsAdded use
// it without a null test of their own.
bool MyCardsContent::IsChainComplete() const {
    return _tutorialController == nullptr || _tutorialController->IsSevenStepsCompleted();
}

// --- Tutorial -------------------------------------------------------------------------------

void MyCardsContent::OnReady() {
    if (IsChainComplete()) return;
    if (_tutorialController->IsPlaying()) {
        // An earlier subscription goes first, so the error path below leaves no listener behind.
        _stepCompleted.Dispose();
        if (_tutorialController->PlayingStepTrigger() == TutorialStepShowRewardInBetResultWindow) {
            engine::Log::Error(
                "TutorialTrigger.TutorialStepShowRewardInBetResultWindow is PlayingStep");
            return;
        }
        SubscribeStepCompleted();
        return;
    }
    // Only the window is left to show, so it opens without a row animation. Before any step has
    // finished the trigger is empty, does not equal 13, and the chain goes on to its next step
    // below.
    if (_tutorialController->LastFinishedStepTrigger() == TutorialStepShowRewardInBetResultWindow) {
        if (GetServices().windowsManager != nullptr) {
            GetServices().windowsManager->ShowUserLevelUp(_userLevelUp, nullptr);
        }
        return;
    }
    _tutorialController->ShowNextStepByTriggerId();
    SubscribeStepCompleted();
}

// The handler captures a plain this, so the subscription must not outlive the tab; Clear disposes
// it.
void MyCardsContent::SubscribeStepCompleted() {
    _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
        [this](std::int32_t stepId) { OnStepCompleted(stepId); });
}

void MyCardsContent::OnStepCompleted(std::int32_t stepId) {
    // The cases below are triggers, not step ids, so the id is translated first.
    const std::int32_t trigger = _tutorialController->GetTriggerIdByStepId(stepId);
    switch (trigger) {
        // Trigger 0 means that the library does not have the step; it ends the listening just as
        // the level-up window step does.
        case 0:
        case TutorialStepShowLevelUpWindow: _stepCompleted.Dispose(); break;
        case TutorialStepShowFirstBetWinEvent: {
            IEventsTutorial* tutorial = _tutorialController;
            if (_tutorBattleWin) {
                PlayTutorialRow(*_tutorBattleWin,
                                [tutorial] { tutorial->ShowNextStepByTriggerId(); });
            }
            _tutorialController->ShowNextStepByTriggerId();
            SetActiveScrollRect(false);
            break;
        }
        case TutorialStepShowRewardInBetResultWindow: {
            if (!_userLevelUp) {
                // The level-up event is still on its way from the server: it shows when it comes,
                // rather than never (the chain would wait for its window for ever).
                engine::Log::Info(
                    "_userLevelUp is null, OnStepCompleted -> "
                    "TutorialStepShowRewardInBetResultWindow: shown when it arrives");
                // PrepareNewEvent reads this flag when the level-2 event arrives and then calls
                // ShowHeldLevelUp itself.
                _levelUpAwaited = true;
                break;
            }
            ShowHeldLevelUp();
            break;
        }
        default: break;
    }
}

// _userLevelUp must be set, since it is dereferenced at once; both callers make sure of that. The
// window waits for the end of the row's animation, or only for the frame delay when the row has no
// view.
void MyCardsContent::ShowHeldLevelUp() {
    const engine::Ref<MyCardsContent> self(this);
    PlayTutorialRow(*_userLevelUp, [self] {
        MyCardsContent* content = self.get();
        if (content == nullptr) return;
        // The game controller forgets the level-up before the window opens, so that it does not
        // show the same one by itself.
        content->_tutorialController->ResetShowDataLevelUpTutor();
        if (content->GetServices().windowsManager != nullptr) {
            content->GetServices().windowsManager->ShowUserLevelUp(content->_userLevelUp, nullptr);
        }
    });
}

// Makes sure the event is listed, rebuilds the rows, waits for the views and plays the matching
// one. At the end the event is marked as shown before onDone runs; if the tab is gone by then,
// neither happens.
void MyCardsContent::PlayTutorialRow(const kestrune::ResponseEvent& e,
                                     std::function<void()> onDone) {
    // Listed once: the held battle result may still be in the list.
    const bool listed = std::any_of(_itemsData.begin(), _itemsData.end(),
                                    [&](const auto& item) { return item.id == e.id; });
    if (!listed) _itemsData.push_back(e);
    EventListContent::SortItems();
    SetScroll();
    const engine::Ref<MyCardsContent> self(this);
    // The id is copied because e can refer to _tutorBattleWin or _userLevelUp, which Clear may
    // empty before the wait is over.
    const std::string eventId = e.id;
    vornhald::Juggler::InvokeAfterWaitFrame(
        [self, eventId, onDone = std::move(onDone)] {
            MyCardsContent* content = self.get();
            if (content == nullptr) return;
            const auto finish = [self, eventId, onDone] {
                MyCardsContent* alive = self.get();
                if (alive == nullptr) return;
                if (alive->GetServices().eventsController) {
                    alive->GetServices().eventsController->AddToShown(eventId);
                }
                if (onDone) onDone();
            };
            EventItem* row = content->FindRow(eventId);
            // Without its row the chain still goes on.
            if (row == nullptr) {
                finish();
                return;
            }
            row->ShowAnimation(0.0f, TutorialRowDuration, finish);
        },
        kRowWaitFrames);
}

// Acts on triggers 13 and 10 only. Both branches take a level-up out of the list if they find one,
// while the tutorial battle stays listed.
void MyCardsContent::PrepareDataTutor(std::int32_t tutorialTrigger) {
    if (tutorialTrigger == TutorialStepShowRewardInBetResultWindow) {
        HoldTutorialBattle();
        if (_tutorBattleWin && !_itemsData.empty()) {
            const auto held =
                std::find_if(_itemsData.begin(), _itemsData.end(),
                             [&](const auto& e) { return e.id == _tutorBattleWin->id; });
            // Swaps the battle with the first event instead of shifting the others: {A, B, battle}
            // becomes {battle, B, A}.
            if (held != _itemsData.end()) std::iter_swap(held, _itemsData.begin());
        }
        const auto levelUp = std::find_if(_itemsData.begin(), _itemsData.end(), [](const auto& e) {
            return IsType(e, EEventType::UserLevelUp);
        });
        // A level-up held earlier in the chain left the list when it was held: it stays held
        // unless the list has one of its own, or the chain would wait for its window for ever.
        if (levelUp != _itemsData.end()) {
            _userLevelUp = *levelUp;
            if (_tutorialController != nullptr) _tutorialController->ResetShowDataLevelUpTutor();
            // The event has to be copied before this, because erase invalidates the iterator.
            _itemsData.erase(levelUp);
        }
        return;
    }
    if (tutorialTrigger == TutorialStepShowFirstBetWinEvent) {
        // A level-up to any other level stays in the list as an ordinary row.
        const auto levelUp = std::find_if(_itemsData.begin(), _itemsData.end(), [](const auto& e) {
            return IsType(e, EEventType::UserLevelUp) && e.level == 2;
        });
        // Unlike the branch above, an older held level-up is dropped here even when the list has
        // no replacement.
        _userLevelUp.reset();
        if (levelUp != _itemsData.end()) {
            _userLevelUp = *levelUp;
            if (_tutorialController != nullptr) _tutorialController->ResetShowDataLevelUpTutor();
            _itemsData.erase(levelUp);
        }
        HoldTutorialBattle();
    }
}

// Copies the tutorial battle into _tutorBattleWin and keeps the controller's record in step. A
// known battle id must equal the event's targetId; with an empty id the first finished battle in
// the list is taken and its targetId becomes the id.
void MyCardsContent::HoldTutorialBattle() {
    const std::string battleId =
        _tutorialController != nullptr ? _tutorialController->GetBattleId() : std::string();
    const auto found = std::find_if(_itemsData.begin(), _itemsData.end(), [&](const auto& e) {
        return IsType(e, EEventType::BattleDone) && (battleId.empty() || e.targetId == battleId);
    });
    // Nothing stays held after a failed search, even if an earlier call had found the battle.
    _tutorBattleWin.reset();
    if (found == _itemsData.end()) return;
    _tutorBattleWin = *found;
    if (_tutorialController == nullptr) return;
    const std::optional<kestrune::ResponseEvent> stored =
        _tutorialController->GetResponseEventBattle();
    // A stored result that has cards is kept; one that is absent, or whose cards are absent or
    // empty, is replaced.
    if (!stored || !stored->cards || stored->cards->empty()) {
        _tutorialController->SetResponseEventBattle(*found);
    }
    if (battleId.empty()) _tutorialController->SetBattleId(found->targetId);
}

// Searches the scroll's current views in the order of Rects(), so a battle in _itemsData without a
// view is not found.
EventItem* MyCardsContent::GetFirstBattleWinTutorEventItem() const {
    for (const engine::Ref<engine::RectTransform>& rect : Scroll()->Rects()) {
        EventItem* row = rect ? rect->gameObject()->GetComponent<EventItem>() : nullptr;
        if (row != nullptr &&
            row->EventType() == static_cast<std::int32_t>(EEventType::BattleDone)) {
            return row;
        }
    }
    return nullptr;
}

// --- New events -----------------------------------------------------------------------------

void MyCardsContent::KillNewEventsAnimations() {
    for (const std::shared_ptr<tween::Sequence>& sequence : _sequenceOnNewEventsGetShowAnim) {
        if (sequence) sequence->Kill();
    }
    _sequenceOnNewEventsGetShowAnim.clear();
}

// Stops the previous batch's animations before the rows they drive are rebuilt.
void MyCardsContent::BeforeNewEventsRebuild() { KillNewEventsAnimations(); }

void MyCardsContent::OnNewEventsAdded(const std::vector<kestrune::ResponseEvent>& added) {
    if (IsChainComplete()) {
        std::vector<std::string> ids;
        // Only the ids go into the delayed call, because the batch may be gone once the frames
        // have passed.
        for (const kestrune::ResponseEvent& e : added) ids.push_back(e.id);
        const engine::Ref<MyCardsContent> self(this);
        vornhald::Juggler::InvokeAfterWaitFrame(
            [self, ids] {
                MyCardsContent* content = self.get();
                if (content == nullptr) return;
                for (const std::string& id : ids) {
                    EventItem* row = content->FindRow(id);
                    // An event without a row view is passed over, so it is not marked as shown
                    // either.
                    if (row == nullptr) continue;
                    content->_sequenceOnNewEventsGetShowAnim.push_back(
                        row->ShowAnimation(0.0f, NewRowDuration, [self, id] {
                            MyCardsContent* alive = self.get();
                            if (alive != nullptr && alive->GetServices().eventsController) {
                                alive->GetServices().eventsController->AddToShown(id);
                            }
                        }));
                }
            },
            kRowWaitFrames);
        return;
    }
    std::optional<std::int32_t> trigger;
    if (_tutorialController->IsPlaying()) {
        trigger = _tutorialController->PlayingStepTrigger();
    } else {
        trigger = _tutorialController->LastFinishedStepTrigger();
    }
    // No step plays and none has finished, so the new events stay ordinary rows.
    if (!trigger) return;
    // The size tells whether a rebuild is still due. With 6 events, holding one level-up leaves 5
    // and SetScroll runs. If that level-up was awaited, PlayTutorialRow has listed it again and
    // rebuilt the rows, so the size is back at 6 and nothing more is needed.
    const std::size_t before = _itemsData.size();
    for (const kestrune::ResponseEvent& e : added) PrepareNewEvent(*trigger, e);
    // A level-up held back leaves the list: the rows follow it.
    if (_itemsData.size() != before) SetScroll();
}

void MyCardsContent::PrepareNewEvent(std::int32_t trigger, const kestrune::ResponseEvent& e) {
    if (IsType(e, EEventType::UserLevelUp)) {
        // Only the first level-up to level 2 is held; a second one, or one to level 3, stays in
        // the list.
        if (e.level != 2 || _userLevelUp) return;
        _userLevelUp = e;
        _tutorialController->ResetShowDataLevelUpTutor();
        RemoveItem(e.id);
        if (_levelUpAwaited) {
            // Lowered before the row plays, so the wait is answered once.
            _levelUpAwaited = false;
            ShowHeldLevelUp();
        }
        return;
    }
    if (trigger != TutorialStepShowFirstBattleWinEventItem || !IsType(e, EEventType::BattleDone)) {
        return;
    }
    const std::string battleId = _tutorialController->GetBattleId();
    // Unlike in HoldTutorialBattle, an empty id accepts no battle here, and a battle already held
    // is not replaced.
    if (battleId.empty() || _tutorBattleWin) return;
    if (e.targetId == battleId) _tutorBattleWin = e;
}

bool MyCardsContent::RemoveItem(const std::string& eventId) {
    const auto found = std::find_if(_itemsData.begin(), _itemsData.end(),
                                    [&](const auto& e) { return e.id == eventId; });
    if (found == _itemsData.end()) return false;
    _itemsData.erase(found);
    return true;
}

// --- Contract -------------------------------------------------------------------------------

void MyCardsContent::Clear() {
    // The step listener goes before the data, so a completed step cannot start a row on an emptied
    // list. The held events and the awaited flag go too, so that the next load starts without
    // them.
    _stepCompleted.Dispose();
    KillNewEventsAnimations();
    EventListContent::Clear();
    _tutorBattleWin.reset();
    _userLevelUp.reset();
    _levelUpAwaited = false;
}

void MyCardsContent::Bind(engine::Binder& binder) {
    // These names must match the fields of the template.
    BindList(binder, "_myCardsContent", "_myCardsContentPlace", "_myCardsScrollRect",
             "_myCardsCanvasGroup", "_myCardsScroll");
}

}  // namespace kestrune::ui
