// The scripted start-up steps, the hand-over operations and data of the first-run chain, and the
// show-me-how runs of TutorialController.
#include "tutorial/TutorialController.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/ShowMeHowEvent.h"
#include "core/logging/Debug.h"
#include "platform/tasks/CompletionSource.h"
#include "player/CharactersController.h"
#include "player/EventsController.h"
#include "player/FixedQuestsController.h"
#include "player/GameController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "tutorial/ITutorialChoiceScreens.h"
#include "tutorial/TutorialStep3Controller.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/PanelsManager.h"
#include "ui/rewards/BetResultWindow.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;
using T = TutorialTrigger;

// Compared with ResponseEvent::type when ShowBetResultFromEvents searches an events answer for the
// tutorial battle.
constexpr std::int32_t EventBattleDone = 3;

std::string Id(std::int32_t id) { return std::to_string(id); }

// The controller handed in with the services wins over the shared instance. The result may still
// be null, so callers test it before they subscribe or send.
GameRequestController* Requests(GameRequestController* given) {
    return given != nullptr ? given : GameRequestController::Instance();
}

}  // namespace

// Scripted steps -------------------------------------------------------------------------------

tasks::Task<void> TutorialController::StartStepAsync(std::int32_t step) {
    // The callback keeps its own copy of the completion source, so it can be called long after
    // StartStep has returned. It may also be called before StartStep returns, when the step is
    // done or needs no waiting; the result is then already set when the co_await is reached and
    // the coroutine goes on.
    tasks::CompletionSource<> done;
    StartStep(step, [done] { done.TrySetResult(); });
    co_await done.Task();
}

// Ends in one of two ways for a step that is accepted: the callback runs before this method
// returns (step already done, resume point, or a start that failed), or it is parked in
// _stepDoneCallback until OnStepCompleted is raised with the same id. The callback may be empty,
// hence the tests before each call.
void TutorialController::StartStep(std::int32_t step, std::function<void()> onStepComplete) {
    if (StepIsDone(step)) {
        if (onStepComplete) onStepComplete();
        return;
    }
    // An entry in the map marks a step as started and still waiting, even when its callback is
    // empty. The second caller's callback is not stored, so start a step again only after its
    // first start has finished.
    if (_stepDoneCallback.contains(step)) {
        Debug::LogError("TutorialController. Step " + Id(step) + " already started!");
        return;
    }
    _stepDoneCallback[step] = std::move(onStepComplete);
    // True means that the step now runs and its completion has to be awaited; false means that
    // there is nothing to wait for and the callback is due at once.
    bool started = true;
    switch (step) {
        case 1:
        case 2:
            // The session's first events come while the first choices are made: a level-up
            // among them waits, the chain shows the player's level 2 itself.
            if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(true);
            if (_s.choiceScreens == nullptr) {
                Debug::LogError("TutorialController: no first-choice screens for step " + Id(step));
                started = false;
            } else if (step == 1) {
                _s.choiceScreens->SwitchToFirstCharacterChoice();
            } else {
                _s.choiceScreens->SwitchToFirstModificationChoice();
            }
            break;
        case 3: started = StartStep3(); break;
        case 4:
        case 10:
        case 13:
        case 15:
        case 16:
        case 18:
        case 19:
        case 28:
            // The result is dropped on purpose of the flow: whether or not the resume point acted,
            // the caller goes on immediately and the resumed chain plays on by itself through
            // triggers.
            RunResumePoint(step);
            started = false;
            break;
        // An id without a script of its own starts nothing here; it just waits until a step with
        // that id completes.
        default: break;
    }
    if (!started) {
        // Acted, or cannot start this session: the caller goes on at once.
        const auto found = _stepDoneCallback.find(step);
        if (found == _stepDoneCallback.end()) return;
        // The callback is moved out and its entry erased before the call, so that code run by the
        // callback can start the same step again without meeting the "already started" check
        // above.
        std::function<void()> callback = std::move(found->second);
        _stepDoneCallback.erase(found);
        if (callback) callback();
        return;
    }
    // The waiting step goes on when its own step completes; another step completing first
    // (which the start-up sequence never does) leaves it waiting.
    _stepWaits[step] = OnStepCompleted.Subscribe([this, step](std::int32_t completed) {
        if (completed != step) return;
        _stepWaits[step].Dispose();
        const auto found = _stepDoneCallback.find(completed);
        if (found == _stepDoneCallback.end()) return;
        // Same order as for a step that did not start: entry gone first, callback second, because
        // the callback may call StartStep again and change the map.
        std::function<void()> callback = std::move(found->second);
        _stepDoneCallback.erase(found);
        if (callback) callback();
    });
}

// Both checks come before the first lock is taken, so a start that returns false leaves
// notifications, panels and level-up display as they were. StartStep then calls the caller back at
// once.
bool TutorialController::StartStep3() {
    if (_s.characters == nullptr) {
        Debug::LogError("TutorialController: step 3 needs the characters controller");
        return false;
    }
    const CharactersData::Character* card = _s.characters->GetCharacter(_data->CharacterId);
    if (card == nullptr) {
        Debug::LogError("TutorialController: the tutorial card " + _data->CharacterId +
                        " is not in the collection");
        return false;
    }
    // The same three locks as in ApplyTutorialLocks, but _chainStarted stays untouched. The resume
    // points from 18 on refuse to act once that flag is set, so step 3 alone does not shut them
    // out.
    if (_s.events != nullptr) _s.events->SetShowNotification(false);
    if (_s.panels != nullptr) _s.panels->StartTutorial();
    if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(true);
    TutorialStep3Controller::Services services;
    services.gameController = _s.gameController;
    services.characters = _s.characters;
    services.windowsManager = _s.windowsManager;
    services.screensManager = _s.screensManager;
    services.analytics = _s.analytics;
    services.player = _s.player.get();
    services.settings = _s.settings;
    services.requests = _s.requests;
    // Stored in the member before Start, because step 3 goes on after this method returns and
    // needs an owner. The card is the one looked up by the saved CharacterId.
    _step3 = std::make_unique<TutorialStep3Controller>(*this, services, *card);
    _step3->Start();
    return true;
}

// GetStepByTypeTriggerId answers 0 when no step has the trigger, so 0 cannot serve as the id of a
// real step.
bool TutorialController::StepOfTriggerExists(TutorialTrigger trigger) const {
    return GetStepByTypeTriggerId(trigger) != 0;
}

// Says nothing about whether the step exists: without one, StepIsDone is asked about id 0. Where a
// link must really have been played, pair this with StepOfTriggerExists.
bool TutorialController::StepOfTriggerDone(TutorialTrigger trigger) const {
    return StepIsDone(GetStepByTypeTriggerId(trigger));
}

// Picks up an interrupted chain at one link: a point acts when the link before it is done and its
// own is not, and returns whether it acted. Apart from 4, each point also needs _chainStarted to
// be false, so when several are tried in a row the first that acts shuts out the later ones. If 18
// acts, for example, a following call for 19 returns false whatever the record says.
bool TutorialController::RunResumePoint(std::int32_t step) {
    const auto existsAndDone = [this](T trigger) {
        return StepOfTriggerExists(trigger) && StepOfTriggerDone(trigger);
    };
    switch (step) {
        case 4:
            // This point follows the scripted step 3 instead of a trigger step, so it tests that
            // id directly. It does not look at _chainStarted.
            if (!StepIsDone(3) || StepOfTriggerDone(T::TutorialStepCollection)) return false;
            ApplyTutorialLocks();
            StartChainFromCollections();
            return true;
        case 18:
            if (_chainStarted || !existsAndDone(T::TutorialStepCollection) ||
                StepOfTriggerDone(T::TutorialStepCharacterAdditionalContent)) {
                return false;
            }
            ApplyTutorialLocks();
            {
                // The chain is played again from its start.
                auto& steps = _data->CompletedSteps;
                // The collection step must lose its done mark here: a trigger plays only steps
                // that are not done, and StartChainFromCollections activates the next trigger only
                // when the collection step completes. With the mark left in place the chain would
                // stop before its second link.
                const auto found = std::find(steps.begin(), steps.end(),
                                             GetStepByTypeTriggerId(T::TutorialStepCollection));
                if (found != steps.end()) steps.erase(found);
            }
            StartChainFromCollections();
            return true;
        case 19:
            if (_chainStarted || !existsAndDone(T::TutorialStepCharacterAdditionalContent) ||
                StepOfTriggerDone(T::TutorialStepShowSelectArenaWindow)) {
                return false;
            }
            ApplyTutorialLocks();
            // No trigger is activated at this point; opening the arena window for the saved card
            // is all that is done. Without the card or the window manager just the locks are
            // applied.
            if (_s.windowsManager != nullptr && _s.characters != nullptr) {
                if (const auto* card = _s.characters->GetCharacter(_data->CharacterId))
                    _s.windowsManager->ShowSelectArenaTutorialCommon(*card, _s.characters);
            }
            return true;
        case 10:
            if (_chainStarted || !existsAndDone(T::TutorialStepShowSelectArenaWindow) ||
                StepOfTriggerDone(T::TutorialStepBetScreenMakeNBets)) {
                return false;
            }
            ApplyTutorialLocks();
            if (_s.screensManager != nullptr)
                _s.screensManager->SwitchToBetTutorial(ui::SlideDirection::None);
            ActivateTrigger(T::TutorialStepBetScreenMakeNBets);
            return true;
        case 13:
            if (_chainStarted || !existsAndDone(T::TutorialStepBetScreenMakeNBets) ||
                StepOfTriggerDone(T::TutorialStepShowFirstBetWinEvent)) {
                return false;
            }
            ApplyTutorialLocks();
            ShowFirstBetWinNotification();
            ActivateTrigger(T::TutorialStepShowFirstBetWinEvent);
            return true;
        case 15:
            if (_chainStarted || !existsAndDone(T::TutorialStepShowFirstBetWinEvent) ||
                StepOfTriggerDone(T::TutorialStepShowFirstBattleWinEventItem)) {
                return false;
            }
            ApplyTutorialLocks();
            // The my-cards tab is opened at once if events are already loaded, otherwise after the
            // next events answer. The subscription removes itself on that answer, so later answers
            // do not switch the screen again. No trigger is activated here;
            // ShowNextStepByTriggerId has a branch for this same state of the record.
            if (_s.events != nullptr && !_s.events->Events().empty()) {
                SwitchToEventsMyCards();
            } else if (GameRequestController* requests = Requests(_s.requests)) {
                _eventsAnswer =
                    requests->OnEventsGet.Subscribe([this](const std::vector<ResponseEvent>&) {
                        _eventsAnswer.Dispose();
                        SwitchToEventsMyCards();
                    });
            }
            return true;
        case 16:
            if (_chainStarted || !existsAndDone(T::TutorialStepShowFirstBattleWinEventItem) ||
                StepOfTriggerDone(T::TutorialStepShowRewardInBetResultWindow)) {
                return false;
            }
            ApplyTutorialLocks();
            // A battle event stored earlier with cards in it is enough to show the result without
            // the server. Otherwise the next events answer is searched for the battle. The
            // _eventsAnswer slot is shared with point 15, which cannot be waiting at the same
            // time, because whichever acts first sets _chainStarted.
            if (_data->ResponseEventBattle.cards && !_data->ResponseEventBattle.cards->empty()) {
                if (_s.windowsManager != nullptr)
                    _s.windowsManager->ShowBetResult(_data->ResponseEventBattle, "");
            } else if (GameRequestController* requests = Requests(_s.requests)) {
                _eventsAnswer = requests->OnEventsGet.Subscribe(
                    [this](const std::vector<ResponseEvent>& events) {
                        ShowBetResultFromEvents(events);
                    });
            }
            return true;
        case 28:
            if (_chainStarted || !existsAndDone(T::TutorialStepShowRewardLevelUpWindow) ||
                StepOfTriggerDone(T::TutorialStepCLickQuestsBottomPanelBtn)) {
                return false;
            }
            // Only the flag is set, not the locks of ApplyTutorialLocks: notifications, panels and
            // level-up display stay as they are for this last part of the chain.
            _chainStarted = true;
            ActivateTrigger(T::TutorialStepCLickQuestsBottomPanelBtn);
            return true;
        default: return false;
    }
}

// Plays the first two links from the collections. The second has to wait for the first, as
// ActivateTrigger is ignored while a step plays.
void TutorialController::StartChainFromCollections() {
    // The fight buttons belong to the characters content of the collections screen, so they are
    // locked only when that screen is the current one; the trigger below is activated in either
    // case.
    if (_s.screensManager != nullptr &&
        _s.screensManager->CurrentScreenType() == ui::ScreenType::Collections) {
        if (auto* collections =
                dynamic_cast<ui::CollectionsScreen*>(_s.screensManager->CurrentScreen())) {
            if (ui::CharactersContent* content = collections->GetCharactersContent())
                content->LockAllFightBtnForTutor();
        }
    }
    ActivateTrigger(T::TutorialStepCollection);
    const std::int32_t collectionStep = GetStepByTypeTriggerId(T::TutorialStepCollection);
    _afterCollectionStep = OnStepCompleted.Subscribe([this, collectionStep](std::int32_t step) {
        // Completions of other steps pass by and leave the subscription in place. The collection
        // step's own completion ends it, so the additional-content trigger is activated once per
        // start of the chain.
        if (step != collectionStep) return;
        _afterCollectionStep.Dispose();
        ActivateTrigger(T::TutorialStepCharacterAdditionalContent);
    });
}

// Besides the three locks this sets _chainStarted, which is what keeps the later resume points
// from acting on a chain that is already running.
void TutorialController::ApplyTutorialLocks() {
    _chainStarted = true;
    if (_s.events != nullptr) _s.events->SetShowNotification(false);
    if (_s.panels != nullptr) _s.panels->StartTutorial();
    if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(true);
}

// Undoes the three locks but leaves _chainStarted as it is, so the resume points that test the
// flag do not open again through this call.
void TutorialController::ReleaseTutorialLocks() {
    if (_s.events != nullptr) _s.events->SetShowNotification(true);
    if (_s.panels != nullptr) _s.panels->EndTutorial();
    if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(false);
}

void TutorialController::ShowFirstBetWinNotification() {
    if (_s.events != nullptr) _s.events->ShowTutorialNotification();
}

// Looks the screen up once and keeps the pointer. While there is no screen manager, or the screen
// is not an EventsScreen, the cache stays null and the next call tries again, so callers must
// accept null.
ui::EventsScreen* TutorialController::CacheEventsScreen() {
    if (_eventsScreen == nullptr && _s.screensManager != nullptr) {
        _eventsScreen = dynamic_cast<ui::EventsScreen*>(
            _s.screensManager->GetScreenByType(ui::ScreenType::Events));
    }
    return _eventsScreen;
}

void TutorialController::SwitchToEventsMyCards() {
    CacheEventsScreen();
    if (_s.screensManager != nullptr) {
        _s.screensManager->SwitchToEvents(ui::SlideDirection::None,
                                          ui::IEventsScreen::EEventsTab::MyCards);
    }
}

void TutorialController::ShowBetResultFromEvents(const std::vector<ResponseEvent>& events) {
    // The wait ends with the first answer, whether or not the battle is found in it.
    _eventsAnswer.Dispose();
    const ResponseEvent* found = nullptr;
    for (const ResponseEvent& e : events) {
        if (e.type != EventBattleDone) continue;
        // With a saved battle id only that battle counts; with none, the first finished battle is
        // taken. For finished battles "a" and "b" in this order, an empty BattleId picks "a" and a
        // BattleId of "b" picks the second.
        if (_data->BattleId.empty() || e.targetId == _data->BattleId) {
            found = &e;
            break;
        }
    }
    // A battle event without a drop has no reward to show, so nothing is stored and no window
    // opens.
    if (found == nullptr || !found->drop || found->drop->empty()) return;
    // Copied because the setters below announce data changes while the list behind found still
    // belongs to the caller; the window then gets the same event that was stored.
    const ResponseEvent event = *found;
    if (_data->BattleId.empty()) SetBattleId(event.targetId);
    SetResponseEventBattle(event);
    if (_s.windowsManager != nullptr) _s.windowsManager->ShowBetResult(event, "");
}

// First-run chain ------------------------------------------------------------------------------

void TutorialController::ShowNextStepByTriggerId() {
    // A step finished in this run decides alone: each case returns, including the default. The
    // checks of the saved record further down are reached only when no step has finished yet, as
    // after a restart.
    if (_lastFinishedStep != nullptr) {
        switch (_lastFinishedStep->trigger.typeId) {
            case T::TutorialStepFinished: {
                // A step with this trigger names in params the step it followed. If params is "9"
                // and step 9 has the select-arena trigger, the chain stands just behind the arena
                // window and goes on to the bets; any other predecessor needs nothing from here.
                const std::string& param = _lastFinishedStep->trigger.params;
                if (param.empty()) return;
                std::int32_t named = 0;
                // std::stoi throws both for text that does not start with a number and for one too
                // large for an int. Either way the step names no usable predecessor, so the method
                // gives up without activating anything.
                try {
                    named = std::stoi(param);
                } catch (const std::exception&) {
                    return;
                }
                if (GetTriggerIdByStepId(named) == T::TutorialStepShowSelectArenaWindow)
                    ActivateTrigger(T::TutorialStepBetScreenMakeNBets);
                return;
            }
            case T::TutorialStepShowSelectArenaWindow:
                ActivateTrigger(T::TutorialStepBetScreenMakeNBets);
                return;
            case T::TutorialStepBetScreenMakeNBets:
                // The notification is raised before the trigger, here as in resume point 13 and in
                // the fallback below, so that it has been requested by the time the step starts.
                ShowFirstBetWinNotification();
                ActivateTrigger(T::TutorialStepShowFirstBetWinEvent);
                return;
            case T::TutorialStepShowFirstBetWinEvent:
                ActivateTrigger(T::TutorialStepShowFirstBattleWinEventItem);
                return;
            case T::TutorialStepShowFirstBattleWinEventItem:
                ActivateTrigger(T::TutorialStepShowRewardInBetResultWindow);
                return;
            case T::TutorialStepShowRewardInBetResultWindow:
                // The end of this part of the chain: no trigger follows. The result window is
                // hidden only if it is the current one, and a player who is on the collections is
                // taken back to the my-cards tab.
                if (_s.windowsManager != nullptr) {
                    if (auto* window =
                            dynamic_cast<ui::BetResultWindow*>(_s.windowsManager->CurrentWindow()))
                        _s.windowsManager->HideWindow(window);
                }
                if (_s.screensManager != nullptr &&
                    _s.screensManager->CurrentScreenType() == ui::ScreenType::Collections) {
                    SwitchToEventsMyCards();
                }
                return;
            case T::TutorialStepShowLevelUpWindow:
                ActivateTrigger(T::TutorialStepShowRewardLevelUpWindow);
                return;
            default: return;
        }
    }
    const auto existsAndDone = [this](T trigger) {
        return StepOfTriggerExists(trigger) && StepOfTriggerDone(trigger);
    };
    // Only these two links are recovered from the record. For example, with the bets done and the
    // bet win not done, the notification and the bet win step are played; with the bet win done
    // and the battle row open, the battle row follows.
    if (existsAndDone(T::TutorialStepBetScreenMakeNBets) &&
        !StepOfTriggerDone(T::TutorialStepShowFirstBetWinEvent)) {
        ShowFirstBetWinNotification();
        ActivateTrigger(T::TutorialStepShowFirstBetWinEvent);
    } else if (existsAndDone(T::TutorialStepShowFirstBetWinEvent) &&
               !StepOfTriggerDone(T::TutorialStepShowFirstBattleWinEventItem)) {
        ActivateTrigger(T::TutorialStepShowFirstBattleWinEventItem);
    }
}

std::optional<TutorialTrigger> TutorialController::SevenStepTrigger() const {
    if (_data->SevenStepsCompleted) return std::nullopt;
    // A playing step outweighs both the last finished step and the record: if it is any step but
    // the bet win, the answer is none, even where the checks below would find a stage.
    if (const TutorialStepLibItem* playing = PlayingStep()) {
        if (playing->trigger.typeId != T::TutorialStepShowFirstBetWinEvent) return std::nullopt;
        return T::TutorialStepShowFirstBetWinEvent;
    }
    if (_lastFinishedStep != nullptr) {
        const T last = _lastFinishedStep->trigger.typeId;
        // The two cases map differently: the finished reward step stands for its own stage, while
        // the finished bet win step already stands for the next one, the battle row.
        if (last == T::TutorialStepShowRewardInBetResultWindow)
            return T::TutorialStepShowRewardInBetResultWindow;
        if (last == T::TutorialStepShowFirstBetWinEvent)
            return T::TutorialStepShowFirstBattleWinEventItem;
        return std::nullopt;
    }
    // Reached only with nothing playing and nothing finished in this run. The record then yields
    // the bet win's stage, not the battle row's as it would just after finishing the bet win.
    if (StepOfTriggerExists(T::TutorialStepShowFirstBetWinEvent) &&
        StepOfTriggerDone(T::TutorialStepShowFirstBetWinEvent) &&
        StepOfTriggerExists(T::TutorialStepShowFirstBattleWinEventItem) &&
        !StepOfTriggerDone(T::TutorialStepShowFirstBattleWinEventItem)) {
        return T::TutorialStepShowFirstBetWinEvent;
    }
    return std::nullopt;
}

void TutorialController::PrepareDataForSevenStep() {
    if (_data->SevenStepsCompleted) return;
    ui::EventsScreen* events = CacheEventsScreen();
    const std::optional<T> value = SevenStepTrigger();
    if (!value || events == nullptr) return;
    // The stage travels as the plain number of its trigger, so the numeric values of
    // TutorialTrigger are part of the contract with MyCardsContent.
    if (ui::MyCardsContent* myCards = events->GetMyCardsContent())
        myCards->PrepareDataTutor(static_cast<std::int32_t>(*value));
}

void TutorialController::SaveVoteMultiplier(std::int32_t value) {
    if (_s.gameController != nullptr)
        _s.gameController->SetVoteMultiplierAfterClickMultiplyButtonInTutor(value);
}

void TutorialController::FinishAllTutorial() {
    if (_s.characters != nullptr) {
        // The card's arena choice from the tutorial is put back to -1, and only written when it
        // differs.
        if (auto* local = _s.characters->GetLocalCharacter(_data->CharacterId, true)) {
            if (local->SelectedArenaId != -1) local->SelectedArenaId = -1;
        }
    }
    // From here on SevenStepTrigger answers none and PrepareDataForSevenStep returns at once. The
    // flag is announced before the locks are released, so listeners to the data change still run
    // with them in place.
    _data->SevenStepsCompleted = true;
    DispatchInternalDataChanged();
    ReleaseTutorialLocks();
}

// Frees the interface without marking the first seven steps as completed, unlike
// FinishAllTutorial.
void TutorialController::TryDeactivateLock() { ReleaseTutorialLocks(); }

void TutorialController::EndBattleTutorial() {
    if (_s.characters != nullptr) _s.characters->EndBattleTutorial(_data->CharacterId);
}

void TutorialController::FinishBets(std::function<void()> onDone) {
    if (_s.gameController != nullptr) _s.gameController->TutorialFinishBets(std::move(onDone));
}

// First-run data -------------------------------------------------------------------------------

void TutorialController::SetCharacter(const std::string& id) {
    // Step 3 and resume point 19 look the card up by this id, so it is force-saved at once to be
    // there after a restart.
    _data->CharacterId = id;
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

void TutorialController::SetGeneration(const ResponseGeneration& generation) {
    _data->Generation = generation;
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

void TutorialController::SetCompleteStamp(std::int32_t stamp) {
    _data->StepCompleteStamp = stamp;
    PlayerController().SaveData();
    DispatchInternalDataChanged();
}

std::int32_t TutorialController::GetRemainingTime() const {
    // The difference is cut off at zero, so a stamp that has passed, or was never set, does not
    // give a negative time. A stamp of 1000 at server time 940 leaves 60; at 1010 it leaves 0
    // instead of -10.
    return std::max(0, _data->StepCompleteStamp - TimeUtil::GetCachedServerTime());
}

void TutorialController::SetBattleId(const std::string& id) {
    // ShowBetResultFromEvents matches server events against this id, which is why it is
    // force-saved like the card's id.
    _data->BattleId = id;
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

void TutorialController::SetResponseEventBattle(const ResponseEvent& responseEvent) {
    _data->ResponseEventBattle = responseEvent;
    if (_s.characters != nullptr) {
        // The recovery event is made up on the spot and carries nothing but the tutorial card's id
        // as its target; it ends the card's recovery together with the storing of the battle's
        // result.
        ResponseEvent recovery;
        recovery.targetId = _data->CharacterId;
        _s.characters->RecoveryDone(recovery);
    }
    DispatchInternalDataChanged();
}

void TutorialController::SetPlacedBets(std::int32_t bets) {
    _data->PlacedBets = bets;
    DispatchInternalDataChanged();
}

void TutorialController::SetFirstBetId(const std::string& id) {
    // The first id that is not empty stays: after "a", a call with "b" changes nothing and
    // announces nothing.
    if (!_data->FirstBetWinId.empty()) return;
    _data->FirstBetWinId = id;
    DispatchInternalDataChanged();
}

void TutorialController::SetSevenStepsCompleted(bool completed) {
    _data->SevenStepsCompleted = completed;
    DispatchInternalDataChanged();
}

void TutorialController::SetSelectedArenaId(std::int32_t id) {
    _data->SelectedArenaId = id;
    DispatchInternalDataChanged();
}

// Show-me-how ----------------------------------------------------------------------------------

void TutorialController::RunSMHModifyCard(std::int32_t questType) {
    RunSMH(SMHRun::ModifyCard, questType);
}

void TutorialController::RunSMHSendCardToBattle(std::int32_t questType) {
    RunSMH(SMHRun::SendCardToBattle, questType);
}

void TutorialController::RunSMHMakeBet(std::int32_t questType) {
    RunSMH(SMHRun::MakeBet, questType);
}

void TutorialController::RunSMHDungeon(std::int32_t questType) {
    RunSMH(SMHRun::Dungeon, questType);
}

void TutorialController::RunSMH(SMHRun run, std::int32_t questType) {
    // Tutor type and quest type are set before anything else, because StepIsDone depends on the
    // tutor type: the StepOfTriggerDone check further down must ask the scenario's list and not
    // the first-run record.
    _currentTutorType = TutorType::ShowMeHow;
    _SMHCurrentQuestType = questType;
    // The bet run is left out, as it starts on the bet screen and not with a card from the
    // collection.
    if (run != SMHRun::MakeBet && _s.screensManager != nullptr &&
        _s.screensManager->CurrentScreenType() == ui::ScreenType::Collections) {
        if (auto* collections =
                dynamic_cast<ui::CollectionsScreen*>(_s.screensManager->CurrentScreen())) {
            if (ui::CharactersContent* content = collections->GetCharactersContent())
                content->LockAllFightBtnForTutor();
        }
    }
    // On top of the first-run locks a show-me-how run also locks the notification panel.
    // ReleaseHud is the counterpart that undoes both, along with the two settings below.
    if (_s.panels != nullptr) {
        _s.panels->StartTutorial();
        _s.panels->LockNotificationPanel();
    }
    if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(true);
    if (_s.events != nullptr) _s.events->SetShowNotification(false);
    T first = T::None;
    switch (run) {
        case SMHRun::ModifyCard:
            first = T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify;
            break;
        case SMHRun::SendCardToBattle:
            first = T::SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend;
            break;
        case SMHRun::MakeBet: first = T::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets; break;
        case SMHRun::Dungeon: first = T::SMHDungeon_TutorialStepClickDungeonBtn; break;
    }
    if (!StepOfTriggerExists(first) || StepOfTriggerDone(first)) return;
    // Subscribed before the first trigger is activated, so that no completion can be missed. The
    // assignment replaces the subscription of an earlier run, and run and questType are captured
    // for the whole scenario.
    _smhCompletion = OnStepCompleted.Subscribe(
        [this, run, questType](std::int32_t step) { OnSMHStepCompleted(run, questType, step); });
    ActivateTrigger(first);
}

void TutorialController::OnSMHStepCompleted(SMHRun run, std::int32_t questType, std::int32_t step) {
    // The branches go by the trigger of the step that finished last, while step is the id of the
    // first step of the completed chain; the two can belong to different steps. A trigger without
    // a branch is passed over and the run stays open.
    if (_lastFinishedStep == nullptr) return;
    const T last = _lastFinishedStep->trigger.typeId;
    switch (run) {
        case SMHRun::ModifyCard:
            if (last == T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify) {
                ActivateTrigger(T::SMHModifyCard_TutorialStepModifyCardSendToModify);
            } else if (last == T::SMHModifyCard_TutorialStepModifyCardSelectModifiers) {
                // The steps done so far are kept only in memory until this point; now they go into
                // the player's data, so that a run broken off later can be recognised by
                // CheckNeedShowSMH.
                SaveTemporaryStepsSMH(questType);
            } else if (
                last ==
                T::SMHModifyCard_TutorialStepModifyCardCloseCharacterMutationProgressWindow) {
                // Saves the completed chain alone, since the earlier steps were stored when the
                // modifiers were selected.
                if (_SMHCurrentQuestType != -1) SaveStepSMHInData(_SMHCurrentQuestType, step);
            } else if (last == T::SMHModifyCard_TutorialStepModifyCardFinished) {
                // The HUD stays locked when this run ends; CompletedSMH releases it separately.
                EndSMH(run, questType, false);
            }
            return;
        case SMHRun::SendCardToBattle:
            if (last == T::SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend) {
                ActivateTrigger(T::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn);
            } else if (last == T::SMHSendCardToBattle_TutorialStepSendToArenaSelectArena) {
                SaveTemporaryStepsSMH(questType);
            } else if (last == T::SMHSendCardToBattle_TutorialStepSendToArenaFinished) {
                EndSMH(run, questType, false);
            }
            return;
        case SMHRun::MakeBet:
            if (last == T::SMHMakeBet_TutorialStepMakeVotesFinished) EndSMH(run, questType, false);
            return;
        case SMHRun::Dungeon:
            // Once the league step has finished, this run is driven entirely from here: league,
            // then boss, then cards, after which it ends and releases the HUD itself.
            if (last == T::SMHDungeon_TutorialStepSelectLeague) {
                ActivateTrigger(T::SMHDungeon_TutorialStepSelectBoss);
            } else if (last == T::SMHDungeon_TutorialStepSelectBoss) {
                ActivateTrigger(T::SMHDungeon_TutorialStepSelectCards);
            } else if (last == T::SMHDungeon_TutorialStepSelectCards) {
                EndSMH(run, questType, true);
            }
            return;
    }
}

void TutorialController::SaveTemporaryStepsSMH(std::int32_t) {
    // A quest type of -1 means that no run is active, so there is no entry the steps could belong
    // to. The running quest type is used, not the argument.
    if (_SMHCurrentQuestType == -1) return;
    // Each save announces a data change, and a listener might alter _SMHCompletedStep; looping
    // over a copy keeps the iteration valid.
    const std::vector<std::int32_t> steps = _SMHCompletedStep;
    for (const std::int32_t step : steps) SaveStepSMHInData(_SMHCurrentQuestType, step);
}

void TutorialController::EndSMH(SMHRun run, std::int32_t questType, bool releaseHud) {
    // Unsubscribes first, so that nothing below can lead back into this run's handler. The saved
    // steps are dropped as well: a finished scenario leaves no entry, and CheckNeedShowSMH again
    // answers true for its quest type if the step exists.
    _smhCompletion.Dispose();
    _currentTutorType = TutorType::Common;
    ClearSMHData(questType);
    _SMHCurrentQuestType = -1;
    _SMHCompletedStep.clear();
    // News shown after entering the game are allowed again here, except after the bet run, which
    // leaves that setting alone.
    if (run != SMHRun::MakeBet) UnlockShowNews();
    if (releaseHud) ReleaseHud();
}

void TutorialController::ReleaseHud() {
    if (_s.panels != nullptr) {
        _s.panels->EndTutorial();
        _s.panels->UnlockNotificationPanel();
    }
    if (_s.gameController != nullptr) _s.gameController->SetBlockShowLevelUp(false);
    if (_s.events != nullptr) _s.events->SetShowNotification(true);
}

bool TutorialController::CheckNeedShowSMH(std::int32_t questType, TutorialTrigger trigger) const {
    const std::int32_t step = GetStepByTypeTriggerId(trigger);
    if (step == 0) return false;
    // The first entry of the quest type decides. With steps {12} saved for the type, a trigger of
    // step 12 gives false and one of step 13 gives true; a type without an entry gives true, and a
    // trigger without a step was already refused.
    for (const TutorialData::ShowMeHowData& entry : _data->CompletedStepsShowMeHow) {
        if (entry.QuestType != questType) continue;
        if (entry.CompletedSteps.empty()) return true;
        return std::find(entry.CompletedSteps.begin(), entry.CompletedSteps.end(), step) ==
               entry.CompletedSteps.end();
    }
    return true;
}

void TutorialController::SaveStepSMHInData(std::int32_t questType, std::int32_t step) {
    auto& entries = _data->CompletedStepsShowMeHow;
    // Keeps one entry per quest type: the first save creates it, later ones add to it.
    // CheckNeedShowSMH relies on this, as it reads no further than the first match.
    const auto first = std::find_if(entries.begin(), entries.end(), [questType](const auto& e) {
        return e.QuestType == questType;
    });
    if (first != entries.end()) {
        if (std::find(first->CompletedSteps.begin(), first->CompletedSteps.end(), step) !=
            first->CompletedSteps.end()) {
            Debug::LogError("step with id = " + Id(step) + " Show Me How questType = " +
                            Id(questType) + " has already been saved previously");
        }
        first->AddCompletedStep(step);
    } else {
        TutorialData::ShowMeHowData entry(questType);
        entry.AddCompletedStep(step);
        entries.push_back(std::move(entry));
    }
    DispatchInternalDataChanged();
}

void TutorialController::ClearSMHData(std::int32_t questType) {
    auto& entries = _data->CompletedStepsShowMeHow;
    const auto removed = std::erase_if(
        entries, [questType](const auto& entry) { return entry.QuestType == questType; });
    // Announces a change only if an entry was really removed, so clearing a type that has none
    // causes no notification.
    if (removed > 0) DispatchInternalDataChanged();
}

void TutorialController::SetProgressSMHQuest(std::int32_t type, std::int32_t progress) {
    // Progress is accepted only while a show-me-how run is active, that is, before EndSMH puts the
    // quest type back to -1.
    if (_SMHCurrentQuestType == -1 || _s.fixedQuests == nullptr) return;
    const auto* quest = _s.fixedQuests->GetQuestByType(static_cast<EFixedQuestType>(type));
    if (quest == nullptr) return;
    // The argument is a quest type, whereas both the local progress and the request go by the
    // quest's own id, so it is looked up first. The local value is set before the server is told.
    const std::int32_t id = quest->Id;
    _s.fixedQuests->SetQuestProgress(id, progress);
    if (GameRequestController* requests = Requests(_s.requests))
        requests->FixedQuestProgressQuestRequest(id, progress, nullptr);
}

void TutorialController::SMHDropReady(ui::FixedQuestItem* item) { OnShowMeHowQuest.Raise(item); }

// The second half of the end for the runs whose EndSMH keeps the HUD locked. It touches only the
// interface, not the tutor type or the saved steps.
void TutorialController::CompletedSMH() { ReleaseHud(); }

void TutorialController::LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) {
    if (_s.analytics != nullptr)
        _s.analytics->LogEvent(ShowMeHowEvent(place, status, _s.player.get(), _s.settings));
}

void TutorialController::LockShowNews() {
    // The setting stays off until UnlockShowNews, which EndSMH calls for each run but the bet one.
    if (_s.news != nullptr) _s.news->SetShowAfterEnterGame(false);
}

void TutorialController::UnlockShowNews() {
    if (_s.news != nullptr) _s.news->SetShowAfterEnterGame(true);
}

}  // namespace kestrune
