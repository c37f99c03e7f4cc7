#pragma once

#include "core/types/Event.h"
#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "ui/bets/BetScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune::ui {

class IBetScreenTutorial;

// The bet page of the first-run tutorial: battles that the server makes for the tutorial from
// the arenas of the client settings, 60 seconds each, bets through the tutorial bet request,
// and the events, masks and buttons through which the betting step guides the player.
class BetScreenTutorial : public BetScreen {
public:
    static void RegisterComponent();

    using BetScreen::Init;
    void Init(std::shared_ptr<IBetGameController> gameController,
              std::shared_ptr<EnergyController> energyController,
              std::shared_ptr<BetRewardController> betRewardController,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<IBetScreenTutorial> tutorialController);

    void Load() override;
    bool CanGoBack() override;

    bool IsReadyForInteraction() const { return _isTutorialReadyForInteraction; }
    const std::vector<engine::Ref<engine::Image>>& TutorialMaskScreens() const {
        return _tutorialMaskScreens;
    }
    const std::vector<engine::Ref<engine::Image>>& TutorialMaskBetsButton() const {
        return _tutorialMaskBetsBtn;
    }
    const std::vector<engine::Ref<engine::Image>>& TutorialMaskMultiplyButton() const {
        return _tutorialMaskMultiplyBtn;
    }
    engine::Image* TutorialMaskArenaType() const { return _tutorialMaskArenaType.get(); }
    engine::Image* TutorialMaskTimer() const { return _tutorialMaskTimer.get(); }
    engine::Image* TutorialMaskChest() const { return _tutorialMaskChest.get(); }
    TextBtn* MultiplyButton() const;
    LightAnimation* LightAnimationMultiply() const;
    std::int32_t CurrentVoteMultiplier() const { return _voteMultiplier; }
    const std::vector<std::string>& TutorialBetBattleIds() const { return _tutorialBetBattleIds; }
    const std::string& CurrentShowTutorialBetBattleId() const {
        return _currentShowTutorialBetBattleId;
    }

    // Stops the bet timer.
    void StopTimer();
    // A full bet time again, and the timer running.
    void ContinueTimer();
    void SetTimeForBet(std::int32_t duration) { _timeForBet = duration; }
    // Removes the first occurrence of the id from the queue.
    void RemoveTutorBattleId(const std::string& battleId);

    // This page's own ready event; the base one is raised as well.
    vornhald::Event<> ReadyForInteractionEvent;
    vornhald::Event<const std::string&> TimerIsFinished;
    vornhald::Event<const std::string&> OnTrueBet;
    vornhald::Event<> OnShowBattle;

    void Bind(engine::Binder& binder) override;

protected:
    void ShowAnimationComplete() override;
    void PrepareDataBattle() override;
    void SetText() override;
    void LoadLogAnalyticsService() override {}
    void GetVoteMultiplierAfterClickMultiplyButtonInTutor() override {}
    void OnEnergyBuyLogAnalyticsService(bool) override {}
    void HideLogAnalyticsService() override {}
    void UpdateScreen() override {}
    void UpdateButtons(bool isCheckCurrentEnergy) override;
    void OnSkipBtnClick() override;
    void OnMultiplyBtnClick() override;
    void OnLeftBetBtnClick() override;
    void OnRightBetBtnClick() override;
    void TryBet(const ResponseChar& character, std::function<void(EBetStatus)> onDone) override;
    void ShowBattle(std::function<void()> onDone) override;
    void StartTimer() override;
    void TimerFinished() override;
    void SetTimer() override;
    void HideBattle(std::function<void()> onDone) override;

private:
    // The client settings' arenas as the request takes them; logs and answers none when empty.
    std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem> TutorialArenas() const;
    void OnBattleTutorialGet(const std::vector<std::string>& battleIds);
    void OnBattleTutorialUpdateBattleIds(const std::vector<std::string>& battleIds);
    void OnGetBattleInfo(const ResponseBattle& battle);
    void OnGetBattleInfoAfterOneMakeBet(const ResponseBattle& battle);
    // What both battle answers share: the battle shown, its look buttons hidden and 60 s of
    // timer once it has entered; then `afterTimer`.
    void ShowTutorialBattle(const ResponseBattle& battle, std::function<void()> afterTimer);
    void OnStepCompleted(std::int32_t stepId);
    void OnTutorialVote(bool left);
    void LogBet(std::int32_t side);
    void CheckPullBattleIds();
    void CheckNextTutorialBattleId();
    bool StepPlays(std::int32_t trigger) const;

    std::vector<engine::Ref<engine::Image>> _tutorialMaskScreens;
    std::vector<engine::Ref<engine::Image>> _tutorialMaskBetsBtn;
    std::vector<engine::Ref<engine::Image>> _tutorialMaskMultiplyBtn;
    engine::Ref<engine::Image> _tutorialMaskArenaType;
    engine::Ref<engine::Image> _tutorialMaskTimer;
    engine::Ref<engine::Image> _tutorialMaskChest;
    bool _isTutorialReadyForInteraction = false;
    std::shared_ptr<IBetScreenTutorial> _tutorialController;
    std::vector<std::string> _tutorialBetBattleIds;
    std::string _currentShowTutorialBetBattleId;
    std::int32_t _durationTimer = 60;
    bool _showTutorialStepBetScreenChest = false;
    std::int32_t _tutorBetCounter = 0;
    vornhald::Subscription _stepCompletedSubscription;
};

}  // namespace kestrune::ui
