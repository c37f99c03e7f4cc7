#pragma once

#include "ui/bets/EventListContent.h"

#include <functional>
#include <optional>

namespace kestrune::ui {

class IEventsTutorial;

// The my-cards tab of the events page: what happened to the player's own cards and level
// (finished modifications and arena battles, manual generation switches, player and card
// level-ups), newest first. In the first-run tutorial it holds back the tutorial battle's result
// and the level-2 level-up and plays their rows when the tutorial asks.
//
// Template fields: "_myCardsContent", "_myCardsContentPlace", "_myCardsScrollRect",
// "_myCardsCanvasGroup", "_myCardsScroll" (an InfiniteScroll whose views carry an EventItem)
// and, optionally, "_parallaxController".
class MyCardsContent : public EventListContent {
public:
    static constexpr std::int32_t TutorialStepShowFirstBetWinEvent = 10;
    static constexpr std::int32_t TutorialStepShowFirstBattleWinEventItem = 12;
    static constexpr std::int32_t TutorialStepShowRewardInBetResultWindow = 13;
    static constexpr std::int32_t TutorialStepShowLevelUpWindow = 14;
    static constexpr float TutorialRowDuration = 0.3f;
    static constexpr float NewRowDuration = 0.1f;

    static void RegisterComponent();

    // Without a tutorial the first-run chain counts as finished.
    void Init(std::shared_ptr<IEventsFeed> eventsController, kestrune::AppContent* appContent,
              IEventsTutorial* tutorialController,
              std::shared_ptr<kestrune::PlayerController> playerController,
              kestrune::AnalyticsService* analyticsService, IEventsWindows* windowsManager,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              std::shared_ptr<UiFactory> uiFactory);

    void Load() override;
    void Clear() override;

    void SetActiveScrollRectInMyCardsContent(bool active) { SetActiveScrollRect(active); }
    // Holds back the tutorial rows for the step of that trigger.
    void PrepareDataTutor(std::int32_t tutorialTrigger);
    // The first row view showing an arena battle, or null.
    EventItem* GetFirstBattleWinTutorEventItem() const;

    const std::optional<kestrune::ResponseEvent>& TutorBattleWin() const { return _tutorBattleWin; }
    const std::optional<kestrune::ResponseEvent>& UserLevelUp() const { return _userLevelUp; }

    void Bind(engine::Binder& binder);

protected:
    std::string ClassName() const override { return "MyCardsContent"; }
    bool IsListedType(std::int32_t type) const override;
    void SortItems() override;
    void OnReady() override;
    void BeforeNewEventsRebuild() override;
    void OnNewEventsAdded(const std::vector<kestrune::ResponseEvent>& added) override;

private:
    bool IsChainComplete() const;
    void SubscribeStepCompleted();
    void OnStepCompleted(std::int32_t stepId);
    // The held level-up's row played, then its window.
    void ShowHeldLevelUp();
    void PlayTutorialRow(const kestrune::ResponseEvent& e, std::function<void()> onDone);
    // The arena battle of the tutorial, held when found.
    void HoldTutorialBattle();
    // Removes the first event with that id; whether one went.
    bool RemoveItem(const std::string& eventId);
    void PrepareNewEvent(std::int32_t trigger, const kestrune::ResponseEvent& e);
    void KillNewEventsAnimations();

    IEventsTutorial* _tutorialController = nullptr;
    std::vector<std::shared_ptr<tween::Sequence>> _sequenceOnNewEventsGetShowAnim;
    std::optional<kestrune::ResponseEvent> _tutorBattleWin;
    std::optional<kestrune::ResponseEvent> _userLevelUp;
    // The bet result's reward step ended before the level-up event came: show it when it does.
    bool _levelUpAwaited = false;
    vornhald::Subscription _stepCompleted;
};

}  // namespace kestrune::ui
