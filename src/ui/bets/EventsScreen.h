#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/Screen.h"
#include "ui/widgets/UiTab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Binder;
class GameObject;
}  // namespace engine

namespace kestrune {
class AnalyticsService;
class AppContent;
class PlayerController;
class SettingsController;
struct ResponseEvent;
}  // namespace kestrune

namespace kestrune::ui {

class BetsContent;
class IEventsFeed;
class IEventsHud;
class IEventsScreenContent;
class IEventsTutorial;
class IEventsWindows;
class INewsFeed;
class MyCardsContent;
class NewsContent;

// The page of the game's event feed (screen type Events): three tabs, ordered bets, my cards,
// news from left to right, each with its header and its "new" label, switched with sideways
// slides, and a loader shown while a tab fetches older events. A swipe right goes to the bet
// page, a swipe left to the daily quests, the back key to the collections.
//
// Template fields: "_betsTab", "_myCardsTab", "_newsTab" (UiTab headers), "_betsContent",
// "_myCardsContent", "_newsContent" (the tabs), "_loader" and "_animatorLoader" (its animator,
// state "Start").
class EventsScreen : public Screen, public IEventsScreen {
public:
    static constexpr float ContentMoveMargin = 50.0f;
    static constexpr const char* LoaderState = "Start";

    static void RegisterComponent();

    // Once per session; every service may be null where a test does without it.
    void Init(std::shared_ptr<IEventsFeed> eventsController,
              std::shared_ptr<IEventsHud> panelsManager, kestrune::AppContent* appContent,
              IEventsTutorial* tutorialController,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              kestrune::AnalyticsService* analyticsService,
              std::shared_ptr<INewsFeed> newsController, IEventsWindows* windows);

    void Preload(EEventsTab tab) override;

    void Load() override;
    void OnSwipe(Swipe direction) override;
    bool CanGoBack() override;
    void Clear() override;

    void ShowLoaderEvent(bool isShow);

    // Tutorial hooks.
    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;
    MyCardsContent* GetMyCardsContent() const { return _myCardsContent.get(); }

    EEventsTab CurrentTab() const { return _currentTab; }
    EEventsTab PreviousTab() const { return _previousTab; }
    EEventsTab TabForOpen() const { return _tabForOpen; }
    float ContentMoveDelta() const { return _contentMoveDelta; }

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnScreenActivate() override;
    void ShowAnimationComplete() override;

private:
    void OnBetsTabClick();
    void OnMyCardTabClick();
    void OnNewsTabClick();
    void ShowBetsContent();
    void ShowMyCardsContent();
    void ShowNewsContent();
    // Hides the header and the content of the tab that was current before the switch.
    void HidePrevious(SlideDirection direction);
    UiTab* TabOf(EEventsTab tab) const;
    IEventsScreenContent* ContentOf(EEventsTab tab) const;
    float Offset(SlideDirection direction) const;
    void ShowContent(IEventsScreenContent* content, SlideDirection direction);
    void HideContent(IEventsScreenContent* content, SlideDirection direction);
    void TryShowTabNewLabels();
    void UpdateEventsLabel(UiTab* tab, std::initializer_list<std::int32_t> types);
    void UpdateNewsLabel();
    void OnUpdateTabNewLabels(const std::vector<kestrune::ResponseEvent>& events);

    engine::Ref<UiTab> _betsTab;
    engine::Ref<UiTab> _myCardsTab;
    engine::Ref<UiTab> _newsTab;
    engine::Ref<BetsContent> _betsContent;
    engine::Ref<MyCardsContent> _myCardsContent;
    engine::Ref<NewsContent> _newsContent;
    engine::Ref<engine::GameObject> _loader;
    engine::Ref<engine::Animator> _animatorLoader;

    std::shared_ptr<IEventsFeed> _eventsController;
    std::shared_ptr<INewsFeed> _newsController;
    std::shared_ptr<IEventsHud> _panelsManager;
    kestrune::AppContent* _appContent = nullptr;
    IEventsTutorial* _tutorialController = nullptr;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    kestrune::AnalyticsService* _analyticsService = nullptr;
    IEventsWindows* _windows = nullptr;
    EEventsTab _tabForOpen = EEventsTab::None;
    EEventsTab _previousTab = EEventsTab::None;
    EEventsTab _currentTab = EEventsTab::None;
    float _contentMoveDelta = 0.0f;

    std::vector<UiTab::ListenerHandle> _tabHandles;
    vornhald::Subscription _newEventsSubscription;
    vornhald::Subscription _betsLoaderSubscription;
    vornhald::Subscription _myCardsLoaderSubscription;
};

}  // namespace kestrune::ui
