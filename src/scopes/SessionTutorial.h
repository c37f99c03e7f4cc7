#pragma once

#include "app/presenter/IGameTutorial.h"
#include "player/ITutorialController.h"
#include "tutorial/ITutorialChoiceScreens.h"
#include "ui/bets/IArenaTutorial.h"
#include "ui/bets/IBetScreenTutorial.h"
#include "ui/bets/IEventsTutorial.h"
#include "ui/collection/ICollectionTutorial.h"
#include "ui/collection/IModificationTutorial.h"
#include "ui/collection/IMutationShowMeHowTutorial.h"
#include "ui/dungeons/IDungeonTutorial.h"
#include "ui/rewards/IBetResultTutorial.h"
#include "ui/shop/IQuestsTutorial.h"
#include "ui/windows/ITutorialHider.h"

#include <memory>
#include <optional>
#include <string>

namespace kestrune {

class GameController;
class TutorialController;

namespace audio {
class AppAudio;
}

namespace ui {
class ScreensManager;
class UiFactory;
class WindowsManager;
}  // namespace ui

// The session's tutorial as the game's rules, the presenter and the views reach it: one adapter
// over the session's tutorial controller. Steps and triggers pass as numbers; "none" is 0 where
// a seam counts that way and empty where it asks for an optional. The bet page's and the
// my-cards tab's seams read the playing and last steps as optionals, so they are answered by two
// small members. It also opens the first-choice screens through the screens manager.
class SessionTutorial final : public ITutorialController,
                              public IGameTutorial,
                              public ui::IBetResultTutorial,
                              public ui::IArenaTutorial,
                              public ui::ICollectionTutorial,
                              public ui::IModificationTutorial,
                              public ui::IMutationShowMeHowTutorial,
                              public ui::IQuestsTutorial,
                              public ui::IDungeonTutorial,
                              public ui::ITutorialHider,
                              public ITutorialChoiceScreens {
public:
    using TutorType = ITutorialController::TutorType;

    // What the adapter hands to the windows manager, and takes back when it goes.
    struct Windows {
        std::shared_ptr<ui::WindowsManager> manager;
        // The reward windows' UI factory and app audio, given again with the tutorial.
        std::shared_ptr<ui::UiFactory> rewardUiFactory;
        audio::AppAudio* appAudio = nullptr;
    };

    // `game` must outlive the adapter.
    SessionTutorial(std::shared_ptr<ui::ScreensManager> screens, GameController* game,
                    Windows windows);
    ~SessionTutorial() override;

    // Set once, when the controller has been made (it opens the choice screens through this).
    // Also gives the windows manager this adapter as the windows' tutorial.
    void SetController(std::shared_ptr<TutorialController> controller);
    const std::shared_ptr<TutorialController>& Controller() const { return _controller; }

    // The seams that cannot share this class's operations, and the reward windows' one.
    ui::IBetScreenTutorial& BetScreen() { return _betScreen; }
    ui::IEventsTutorial& Events() { return _events; }
    ui::IChestRewardTutorial& Rewards() { return static_cast<ui::IBetResultTutorial&>(*this); }

    // Shared.
    bool IsPlaying() const override;
    bool StepIsDone(std::int32_t step) const override;
    std::int32_t GetStepByTypeTriggerId(std::int32_t trigger) const override;
    std::int32_t GetTriggerIdByStepId(std::int32_t step) const override;
    vornhald::Event<std::int32_t>& OnStepCompleted() override;
    TutorType CurrentTutorType() const override;
    std::int32_t PlayingStepTrigger() const override;
    std::int32_t LastFinishedStepTrigger() const override;
    void ActivateTrigger(std::int32_t trigger) override;
    void ClearSMHData(std::int32_t questType) override;

    // ITutorialController.
    std::optional<std::int32_t> LastFinishedStepId() const override;

    // IGameTutorial.
    bool ChainStarted() const override;
    tasks::Task<void> StartStepAsync(std::int32_t step) override;

    // IBetResultTutorial.
    bool IsSevenStepsCompleted() const override;
    void SetSevenStepsCompleted(bool complete) override;
    void ShowNextStepByTriggerId() override;

    // IArenaTutorial.
    std::string GetCharacter() const override;
    void SetCharacter(const std::string& id) override;
    void SetSelectedArenaId(std::int32_t id) override;
    void SetBattleId(const std::string& id) override;

    // IQuestsTutorial.
    std::int32_t PlayingStep() const override;
    std::int32_t SMHCurrentQuestType() const override;
    void SMHDropReady(ui::FixedQuestItem* questItem) override;
    bool CheckNeedShowSMH(std::int32_t questType, std::int32_t triggerId) override;
    void RunSMHMakeBet(std::int32_t questType) override;
    void RunSMHSendCardToBattle(std::int32_t questType) override;
    void RunSMHModifyCard(std::int32_t questType) override;
    void RunSMHDungeon(std::int32_t questType) override;
    void LockShowNews() override;
    void LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) override;

    // ITutorialHider.
    void DisableHiderOnDisconnection() override;
    void EnableHiderOnDisconnection() override;

    // ITutorialChoiceScreens.
    void SwitchToFirstCharacterChoice() override;
    void SwitchToFirstModificationChoice() override;

private:
    class BetScreenSeam final : public ui::IBetScreenTutorial {
    public:
        explicit BetScreenSeam(SessionTutorial& owner) : _owner(owner) {}
        std::optional<std::int32_t> PlayingStepTrigger() const override;
        std::int32_t GetPlacedBets() const override;
        void ShowNextStepByTriggerId() override { _owner.ShowNextStepByTriggerId(); }
        std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override {
            return _owner.GetTriggerIdByStepId(stepId);
        }
        vornhald::Event<std::int32_t>& OnStepCompleted() override {
            return _owner.OnStepCompleted();
        }

    private:
        SessionTutorial& _owner;
    };

    class EventsSeam final : public ui::IEventsTutorial {
    public:
        explicit EventsSeam(SessionTutorial& owner) : _owner(owner) {}
        bool IsSevenStepsCompleted() const override { return _owner.IsSevenStepsCompleted(); }
        bool IsPlaying() const override { return _owner.IsPlaying(); }
        std::int32_t PlayingStepTrigger() const override { return _owner.PlayingStepTrigger(); }
        std::optional<std::int32_t> LastFinishedStepTrigger() const override;
        std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override {
            return _owner.GetTriggerIdByStepId(stepId);
        }
        vornhald::Event<std::int32_t>& OnStepCompleted() override {
            return _owner.OnStepCompleted();
        }
        void ShowNextStepByTriggerId() override { _owner.ShowNextStepByTriggerId(); }
        void PrepareDataForSevenStep() override;
        std::string GetBattleId() const override;
        void SetBattleId(const std::string& battleId) override { _owner.SetBattleId(battleId); }
        std::optional<kestrune::ResponseEvent> GetResponseEventBattle() const override;
        void SetResponseEventBattle(const kestrune::ResponseEvent& responseEvent) override;
        void ResetShowDataLevelUpTutor() override;

    private:
        SessionTutorial& _owner;
    };

    std::shared_ptr<ui::ScreensManager> _screens;
    GameController* _game = nullptr;
    Windows _windows;
    std::shared_ptr<TutorialController> _controller;
    BetScreenSeam _betScreen{*this};
    EventsSeam _events{*this};
    // What OnStepCompleted answers before the controller is set.
    vornhald::Event<std::int32_t> _noSteps;
};

}  // namespace kestrune
