#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "content/library/ITutorialTriggerControllerFactory.h"
#include "content/library/TutorialStepLibItem.h"
#include "content/library/TutorialTrigger.h"
#include "core/types/Event.h"
#include "platform/tasks/Task.h"
#include "player/Controller.h"
#include "player/TutorialData.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/ITutorialTriggerRules.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "tutorial/steps/TutorialObjectServices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::processes {
class Process;
}

namespace kestrune {

class AnalyticsService;
class AppContent;
class CharactersController;
class DailyQuestsController;
class EventsController;
class FixedQuestsController;
class GameController;
class GameRequestController;
class ITutorialChoiceScreens;
class LocalData;
class NewsController;
class PlayerController;
class ServerData;
class SettingsController;
class TutorialBubbleTool;
class TutorialHandTool;
class TutorialHider;
class TutorialInteractionLocker;
class TutorialStep3Controller;
class TutorialStepController;
class UiScaler;
struct ResponseEvent;

namespace ui {
class DungeonController;
class EventsScreen;
class FixedQuestItem;
class PanelsManager;
class ScreensManager;
class UiFactory;
class WindowsManager;
}  // namespace ui

// The tutorial's step engine, one per session. It takes the steps of the tutorial-step library
// and gives each its trigger controller, owns the dimming hider, the interaction locker, the
// bubble tool and the hand tool, and plays one step at a time: a view (or the controller) activates
// a trigger, the first library step with that trigger whose rule allows it and that is not done
// is loaded, shown, kept until its action is done or the player taps, and hidden. A finished step
// activates TutorialStepFinished, so that a step waiting on it follows; when none follows, the
// chain's first step is recorded as done: in the player's tutorial record during the first-run
// tutorial, in a list of the running scenario during a show-me-how run.
//
// It also runs the scripted start-up steps the game presenter awaits (1 and 2 the first-choice
// screens, 3 the first mutation, the others points at which an interrupted first-run chain is
// resumed), the hand-over operations of the first-run chain and the four show-me-how runs.
//
// The object controllers of the steps come from registration functions handed to the
// constructor; a step whose object has no maker is not played (an error log says which).
class TutorialController final : public Controller,
                                 public ITutorialTriggerRules,
                                 public ITutorialStepTools,
                                 public ITutorialTriggerControllerFactory,
                                 public IShowMeHowTutorial,
                                 public IFirstRunTutorial {
public:
    enum class TutorType : std::int32_t { None = 0, Common = 1, ShowMeHow = 2 };
    enum class DebugMode : std::int32_t { Off = 0, Lite = 1, Full = 2 };

    static constexpr std::int32_t TutorialVersion = 1;
    static constexpr DebugMode DEBUG_LOG_MODE = DebugMode::Lite;
    static constexpr const char* DEBUG_LOG_COLOR_1 = "#FFFF00";

    // Adds makers of object controllers, built with the session's services.
    using ObjectControllerRegistration =
        std::function<void(TutorialObjectControllerFactory&, const TutorialObjectServices&)>;

    // The session's services; all but the player may be null (a test's or a partial session's).
    struct Services {
        std::shared_ptr<kestrune::PlayerController> player;
        ui::ScreensManager* screensManager = nullptr;
        ui::WindowsManager* windowsManager = nullptr;
        UiScaler* uiScaler = nullptr;
        GameController* gameController = nullptr;
        EventsController* events = nullptr;
        ui::PanelsManager* panels = nullptr;
        CharactersController* characters = nullptr;
        AppContent* appContent = nullptr;
        ui::UiFactory* uiFactory = nullptr;
        AnalyticsService* analytics = nullptr;
        SettingsController* settings = nullptr;
        DailyQuestsController* dailyQuests = nullptr;
        FixedQuestsController* fixedQuests = nullptr;
        NewsController* news = nullptr;
        ui::DungeonController* dungeons = nullptr;
        GameRequestController* requests = nullptr;
        // Opens the first character and first modification choice screens.
        ITutorialChoiceScreens* choiceScreens = nullptr;
        // The steps in place of the tutorial-step library's (tests).
        const std::vector<TutorialStepLibItem>* steps = nullptr;
    };

    // The tools; those left empty are made on the scene content of the services.
    struct Tools {
        Tools();
        ~Tools();
        Tools(Tools&&) noexcept;
        Tools& operator=(Tools&&) noexcept;

        std::unique_ptr<TutorialInteractionLocker> locker;
        std::unique_ptr<TutorialHider> hider;
        std::unique_ptr<TutorialBubbleTool> bubbles;
        std::unique_ptr<TutorialHandTool> hand;
    };

    // Throws the validation errors of the steps and the trigger factory's errors;
    // std::invalid_argument when a tool can be neither taken nor made.
    TutorialController(Services services,
                       std::vector<ObjectControllerRegistration> objectControllers = {},
                       Tools tools = {});
    ~TutorialController() override;

    // Controller.
    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override;
    void Dispose() override;

    // A step chain was completed (its first step's id).
    vornhald::Event<std::int32_t> OnStepCompleted;
    // An aborted step has been hidden and disposed.
    vornhald::Event<> OnAbortCompleted;
    // Raised by SMHDropReady.
    vornhald::Event<ui::FixedQuestItem*> OnShowMeHowQuest;

    // Queries.
    bool IsPlaying() const;
    const TutorialStepLibItem* PlayingStep() const;
    TutorType CurrentTutorType() const { return _currentTutorType; }
    bool ChainStarted() const { return _chainStarted; }
    const TutorialStepLibItem* LastFinishedStep() const override;
    void SetLastFinishedStep(const TutorialStepLibItem* step);
    TutorialHandTool& HandTool() override;
    TutorialBubbleTool& BubbleTool() override;
    std::int32_t SMHCurrentQuestType() const override { return _SMHCurrentQuestType; }
    // Throws std::out_of_range for a tutor type outside None, Common and ShowMeHow.
    bool StepIsDone(std::int32_t step) const override;
    std::int32_t GetStepByTypeTriggerId(TutorialTrigger trigger) const override;
    TutorialTrigger GetTriggerIdByStepId(std::int32_t step) const;
    std::int32_t GetLevel() const override;
    const TutorialData& Data() const { return *_data; }
    // The object controllers' makers, as the registrations left them.
    const TutorialObjectControllerFactory& ObjectControllers() const { return _objectControllers; }

    // Commands.
    // Ignored while a step plays.
    void ActivateTrigger(TutorialTrigger trigger);
    void CompleteStep(std::int32_t step, bool force);
    void TryHideTextBubbles(std::function<void()> onDone);
    void TryHideTextBubbles() override { TryHideTextBubbles(nullptr); }
    void TryDeactivateInteractionLocker() override;
    void DisableHiderOnDisconnection();
    void EnableHiderOnDisconnection();
    void ForceAbortPlaying();
    void AutoDispatchFinalInCurrentStep();
    void CheckIsPlatformIdWasRestored();
    void AddStep(std::int32_t step);
    void RemoteStep(std::int32_t step);
    void SetTutorType(TutorType type) { _currentTutorType = type; }

    // Scripted steps.
    tasks::Task<void> StartStepAsync(std::int32_t step);
    void StartStep(std::int32_t step, std::function<void()> onStepComplete);

    // First-run chain.
    void ShowNextStepByTriggerId();
    void PrepareDataForSevenStep();
    // The first-run stage that PrepareDataForSevenStep prepares the my-cards tab for: the bet
    // win (while its step plays, or when it is done and the battle row's is not, with no step
    // finished in this run), the battle row once the bet win's step finished, the bet result's
    // reward once its own step finished; none otherwise and once the first seven steps are done.
    std::optional<TutorialTrigger> SevenStepTrigger() const;
    // Leaves the vote multiplier chosen in the tutorial bet for the bet page.
    void SaveVoteMultiplier(std::int32_t value);
    void FinishAllTutorial() override;
    void TryDeactivateLock() override;
    void EndBattleTutorial() override;
    void FinishBets(std::function<void()> onDone);

    // First-run data.
    void SetCharacter(const std::string& id);
    const std::string& GetCharacter() const { return _data->CharacterId; }
    void SetGeneration(const ResponseGeneration& generation);
    const ResponseGeneration& GetGeneration() const { return _data->Generation; }
    void SetCompleteStamp(std::int32_t stamp);
    std::int32_t GetCompleteStamp() const { return _data->StepCompleteStamp; }
    std::int32_t GetRemainingTime() const;
    void SetBattleId(const std::string& id);
    const std::string& GetBattleId() const { return _data->BattleId; }
    void SetResponseEventBattle(const ResponseEvent& responseEvent);
    const ResponseEvent& GetResponseEventBattle() const { return _data->ResponseEventBattle; }
    void SetPlacedBets(std::int32_t bets) override;
    std::int32_t GetPlacedBets() const override { return _data->PlacedBets; }
    void SetFirstBetId(const std::string& id) override;
    const std::string& GetFirstBetWinId() const { return _data->FirstBetWinId; }
    void SetSevenStepsCompleted(bool completed);
    bool IsSevenStepsCompleted() const { return _data->SevenStepsCompleted; }
    void SetSelectedArenaId(std::int32_t id);
    std::int32_t GetSelectedArenaId() const { return _data->SelectedArenaId; }

    // Show-me-how.
    void RunSMHModifyCard(std::int32_t questType);
    void RunSMHSendCardToBattle(std::int32_t questType);
    void RunSMHMakeBet(std::int32_t questType);
    void RunSMHDungeon(std::int32_t questType);
    bool CheckNeedShowSMH(std::int32_t questType, TutorialTrigger trigger) const;
    void SaveStepSMHInData(std::int32_t questType, std::int32_t step);
    void ClearSMHData(std::int32_t questType);
    void SetProgressSMHQuest(std::int32_t type, std::int32_t progress) override;
    void SMHDropReady(ui::FixedQuestItem* item);
    void CompletedSMH() override;
    void LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) override;
    vornhald::Event<ui::FixedQuestItem*>& ShowMeHowQuestEvent() override {
        return OnShowMeHowQuest;
    }
    void LockShowNews();
    void UnlockShowNews();
    void SetSMHCurrentQuestType(std::int32_t questType) { _SMHCurrentQuestType = questType; }

    // ITutorialTriggerControllerFactory.
    std::shared_ptr<TutorialTriggerController> CreateController(
        const TutorialStepLibItem::Trigger& trigger, TutorialController& controller) override;

private:
    enum class SMHRun { ModifyCard, SendCardToBattle, MakeBet, Dungeon };

    void Init(std::vector<ObjectControllerRegistration> registrations, Tools tools);
    void BuildObjectControllers(std::vector<ObjectControllerRegistration> registrations);
    void CheckVersion();
    static void ValidateStep(const TutorialStepLibItem& step);
    const TutorialStepLibItem* FindStep(std::int32_t id) const;
    void StartPlaying(const TutorialStepLibItem& step);
    void ShowStepGfx();
    void ActivateLockerForStep();
    void FinishStepPlaying();
    void SaveChainCompletion();
    const TutorialStepLibItem& FindInitialStep(const TutorialStepLibItem& step) const;
    void CompleteStepSMH(std::int32_t step);
    void AbortPlaying();
    // A step that cannot be shown where the player is: it ends unrecorded, its trigger may play
    // it again, and nothing of it stays locked.
    void GiveUpPlayingStep();
    void KillCurrentProcess();
    void ReleasePlayingStep();
    void DataChanged();
    void LogTutorialEvent(TutorialStatus status, std::int32_t step) const;

    bool RunResumePoint(std::int32_t step);
    void ApplyTutorialLocks();
    void ReleaseTutorialLocks();
    void StartChainFromCollections();
    bool StartStep3();
    void ShowFirstBetWinNotification();
    void SwitchToEventsMyCards();
    void ShowBetResultFromEvents(const std::vector<ResponseEvent>& events);
    ui::EventsScreen* CacheEventsScreen();
    bool StepOfTriggerDone(TutorialTrigger trigger) const;
    bool StepOfTriggerExists(TutorialTrigger trigger) const;

    void RunSMH(SMHRun run, std::int32_t questType);
    void OnSMHStepCompleted(SMHRun run, std::int32_t questType, std::int32_t step);
    void EndSMH(SMHRun run, std::int32_t questType, bool releaseHud);
    void SaveTemporaryStepsSMH(std::int32_t questType);
    void ReleaseHud();

    Services _s;
    TutorialData* _data = nullptr;
    std::vector<TutorialStepLibItem> _steps;
    TutorialObjectControllerFactory _objectControllers;
    std::unique_ptr<TutorialStepController> _playingStepController;
    std::unique_ptr<TutorialStepController> _releasedStepController;
    std::unique_ptr<TutorialInteractionLocker> _interactionLocker;
    std::unique_ptr<TutorialHider> _hider;
    std::unique_ptr<TutorialBubbleTool> _tutorialBubbleTool;
    std::unique_ptr<TutorialHandTool> _tutorialHandTool;
    std::unique_ptr<TutorialStep3Controller> _step3;
    const TutorialStepLibItem* _lastFinishedStep = nullptr;
    std::shared_ptr<vornhald::processes::Process> _currentGfxProcess;
    vornhald::Subscription _readySubscription;
    vornhald::Subscription _unavailableSubscription;
    vornhald::Subscription _finalizeSubscription;
    std::map<std::int32_t, std::function<void()>> _stepDoneCallback;
    std::map<std::int32_t, vornhald::Subscription> _stepWaits;
    vornhald::Subscription _afterCollectionStep;
    vornhald::Subscription _eventsAnswer;
    vornhald::Subscription _smhCompletion;
    bool _chainStarted = false;
    TutorType _currentTutorType = TutorType::Common;
    std::vector<std::int32_t> _SMHCompletedStep;
    std::int32_t _SMHCurrentQuestType = -1;
    ui::EventsScreen* _eventsScreen = nullptr;
    bool _disposed = false;
    // Left by a callback of the playing step once the controller is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
