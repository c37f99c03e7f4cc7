/*
 * Runs the three-tab events page, from opening through tab switches to clearing. Init stores the
 * services, Preload picks the tab, Load prepares headers and contents, and OnScreenActivate shows
 * the picked tab. Clicks then slide one content in and the previous one out, steered by
 * _previousTab and _currentTab. The "new" labels are worked out afresh from the feeds on load, on
 * each tab click and when new events arrive.
 */
#include "ui/bets/EventsScreen.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/MessageEventsWindowEvent.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/NewsLibItem.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Screen.h"
#include "server/game/EEventType.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/BetsContent.h"
#include "ui/bets/IEventsFeed.h"
#include "ui/bets/IEventsHud.h"
#include "ui/bets/INewsFeed.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/bets/NewsContent.h"
#include "ui/framework/ScreensManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

// Null when either the library or its locale is missing; Load then gives the tabs empty captions.
const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Events carry their type as a plain integer, so the enum values are converted before they are
// compared.
constexpr std::int32_t Type(EEventType type) { return static_cast<std::int32_t>(type); }

}  // namespace

void EventsScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<EventsScreen>("EventsScreen");
}

// The raw pointers are kept without ownership, so what they point to must outlive their use by the
// page and its tabs.
void EventsScreen::Init(std::shared_ptr<IEventsFeed> eventsController,
                        std::shared_ptr<IEventsHud> panelsManager, kestrune::AppContent* appContent,
                        IEventsTutorial* tutorialController,
                        std::shared_ptr<kestrune::PlayerController> playerController,
                        std::shared_ptr<kestrune::SettingsController> settingsController,
                        kestrune::AnalyticsService* analyticsService,
                        std::shared_ptr<INewsFeed> newsController, IEventsWindows* windows) {
    _eventsController = std::move(eventsController);
    _panelsManager = std::move(panelsManager);
    _appContent = appContent;
    _tutorialController = tutorialController;
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = analyticsService;
    _newsController = std::move(newsController);
    _windows = windows;
    // The slide distance is one screen width plus the margin, e.g. 1080 + 50 = 1130. It is
    // measured only here, so a later change of width does not alter it.
    _contentMoveDelta = static_cast<float>(engine::Screen::width()) + ContentMoveMargin;
}

// Takes effect at the next OnScreenActivate. Clear does not reset the choice, so a later opening
// without Preload shows the same tab again.
void EventsScreen::Preload(EEventsTab tab) { _tabForOpen = tab; }

void EventsScreen::Load() {
    Screen::Load();
    _currentTab = EEventsTab::None;
    _loader->SetActive(false);
    IsReadyForInteraction = false;
    // The label must be read before it is hidden below, or the analytics event could no longer
    // tell an opening with a red dot from a plain one.
    const bool redDot = _panelsManager && _panelsManager->IsEventsNotificationLabelEnable();
    if (_analyticsService != nullptr) {
        _analyticsService->LogEvent(kestrune::MessageEventsWindowEvent(
            redDot ? MessageEventsWindowStatus::Window_open_red_dot
                   : MessageEventsWindowStatus::Window_open,
            _playerController.get(), _settingsController.get()));
    }
    if (_panelsManager) _panelsManager->HideEventsNotificationLabel();
    if (_eventsController) _eventsController->ClearEventsToShow();

    const LocaleLibData* locale = CurrentLocale();
    _betsTab->Init(locale != nullptr ? locale->screen.events.betsTab : std::string());
    _myCardsTab->Init(locale != nullptr ? locale->screen.events.myCardsTab : std::string());
    _newsTab->Init(locale != nullptr ? locale->screen.events.newsTab : std::string());

    // The contents get their services anew on each load, and each is initialised before its own
    // Load. The references from the template must be bound by now, as none is checked here.
    _betsContent->Init(_eventsController, _appContent, _playerController, _analyticsService,
                       _windows, _settingsController, UiFactory);
    _betsContent->Load();
    _myCardsContent->Init(_eventsController, _appContent, _tutorialController, _playerController,
                          _analyticsService, _windows, _settingsController, UiFactory);
    _myCardsContent->Load();
    _newsContent->Init(_windows, _newsController);
    _newsContent->Load();
    TryShowTabNewLabels();
}

// --- Opening and switching ------------------------------------------------------------------

void EventsScreen::OnScreenActivate() {
    // With no tab chosen the page shows nothing and leaves the tab state alone. A value outside
    // the enum throws before TabOf could return null for it.
    switch (_tabForOpen) {
        case EEventsTab::None: return;
        case EEventsTab::Bets:
        case EEventsTab::MyCards:
        case EEventsTab::News: break;
        default:
            throw std::out_of_range("EventsScreen: no tab " +
                                    std::to_string(static_cast<int>(_tabForOpen)));
    }
    // Both fields start at the opened tab; the first real switch then copies the current tab into
    // _previousTab.
    _previousTab = _currentTab = _tabForOpen;
    TabOf(_tabForOpen)->AnimateShow(SlideDirection::None);
    ShowContent(ContentOf(_tabForOpen), SlideDirection::None);
    // The other two contents are hidden at once, without a slide, so that only the chosen tab is
    // left showing whatever state they were in before.
    for (EEventsTab tab : {EEventsTab::Bets, EEventsTab::MyCards, EEventsTab::News}) {
        if (tab == _tabForOpen) continue;
        ContentOf(tab)->Hide();
        TabOf(tab)->Deactivate();
    }
}

// Bets is the leftmost tab, so it comes in moving right whichever tab was open.
void EventsScreen::ShowBetsContent() {
    // Without this check a click on the open tab would make it its own previous tab, and
    // HidePrevious would slide out the content that had just been shown.
    if (_currentTab == EEventsTab::Bets) return;
    _previousTab = _currentTab;
    _betsTab->AnimateShow(SlideDirection::Right);
    ShowContent(_betsContent.get(), SlideDirection::Right);
    HidePrevious(SlideDirection::Right);
    _currentTab = EEventsTab::Bets;
}

// News is the rightmost tab, so it comes in moving left whichever tab was open.
void EventsScreen::ShowNewsContent() {
    if (_currentTab == EEventsTab::News) return;
    _previousTab = _currentTab;
    _newsTab->AnimateShow(SlideDirection::Left);
    ShowContent(_newsContent.get(), SlideDirection::Left);
    HidePrevious(SlideDirection::Left);
    _currentTab = EEventsTab::News;
}

void EventsScreen::ShowMyCardsContent() {
    if (_currentTab == EEventsTab::MyCards) return;
    _previousTab = _currentTab;
    // The middle tab can be reached from both sides: from news the contents move right, from bets
    // they move left. With no previous tab the direction stays None and the offset is 0.
    SlideDirection direction = SlideDirection::None;
    if (_previousTab == EEventsTab::News) direction = SlideDirection::Right;
    if (_previousTab == EEventsTab::Bets) direction = SlideDirection::Left;
    _myCardsTab->AnimateShow(direction);
    _betsTab->AnimateHide(direction);
    _newsTab->AnimateHide(direction);
    ShowContent(_myCardsContent.get(), direction);
    HidePrevious(direction);
    _currentTab = EEventsTab::MyCards;
}

// Relies on _previousTab having been set at the start of the switch. None means that no tab was
// open, so there is nothing to slide out.
void EventsScreen::HidePrevious(SlideDirection direction) {
    if (_previousTab == EEventsTab::None) return;
    TabOf(_previousTab)->AnimateHide(direction);
    HideContent(ContentOf(_previousTab), direction);
}

// Null for None and unknown values; callers that use the result directly must rule these out
// first, as OnScreenActivate and HidePrevious do.
UiTab* EventsScreen::TabOf(EEventsTab tab) const {
    switch (tab) {
        case EEventsTab::Bets: return _betsTab.get();
        case EEventsTab::MyCards: return _myCardsTab.get();
        case EEventsTab::News: return _newsTab.get();
        default: return nullptr;
    }
}

IEventsScreenContent* EventsScreen::ContentOf(EEventsTab tab) const {
    switch (tab) {
        case EEventsTab::Bets: return _betsContent.get();
        case EEventsTab::MyCards: return _myCardsContent.get();
        case EEventsTab::News: return _newsContent.get();
        default: return nullptr;
    }
}

// Gives the x where an outgoing content ends; an incoming one starts at the negated value. With a
// delta of 1130, Right brings the new content from -1130 to 0 and sends the old one to 1130, so
// both move the same way.
float EventsScreen::Offset(SlideDirection direction) const {
    if (direction == SlideDirection::Right) return _contentMoveDelta;
    if (direction == SlideDirection::Left) return -_contentMoveDelta;
    return 0.0f;
}

void EventsScreen::ShowContent(IEventsScreenContent* content, SlideDirection direction) {
    // BeforeShow places the content at its starting x, so it has to run before Show starts the
    // slide from there.
    content->BeforeShow(-Offset(direction));
    content->Show();
}

void EventsScreen::HideContent(IEventsScreenContent* content, SlideDirection direction) {
    // A content that is already inactive is left alone, so no slide is started for it.
    if (content == nullptr || !content->IsShowing()) return;
    content->Hide(Offset(direction));
}

void EventsScreen::OnBetsTabClick() {
    // Labels are refreshed before the switch, so events marked as shown in the meantime stop
    // counting. This happens even when the clicked tab is already open and the switch itself
    // returns early.
    TryShowTabNewLabels();
    ShowBetsContent();
}

void EventsScreen::OnMyCardTabClick() {
    TryShowTabNewLabels();
    ShowMyCardsContent();
}

void EventsScreen::OnNewsTabClick() {
    TryShowTabNewLabels();
    ShowNewsContent();
}

// --- Labels ---------------------------------------------------------------------------------

void EventsScreen::TryShowTabNewLabels() {
    // The same type lists appear in OnUpdateTabNewLabels; a new event type has to be added in both
    // places, or the label will differ between a click and an arriving batch.
    UpdateEventsLabel(_betsTab.get(), {Type(EEventType::BetWinner), Type(EEventType::BetLoser)});
    UpdateEventsLabel(_myCardsTab.get(),
                      {Type(EEventType::ModificationDone), Type(EEventType::BattleDone),
                       Type(EEventType::CardManualSwitch), Type(EEventType::UserLevelUp),
                       Type(EEventType::CharLevelUp)});
    UpdateNewsLabel();
}

void EventsScreen::UpdateEventsLabel(UiTab* tab, std::initializer_list<std::int32_t> types) {
    if (!_eventsController) return;
    const std::vector<kestrune::ResponseEvent>& events = _eventsController->Events();
    // With no event at all the label keeps its state.
    if (events.empty()) return;
    // One event of the tab's types that has not been shown is enough. With a shown BetWinner and
    // an unshown BattleDone, the bets label goes off and the my cards label goes on.
    const bool unseen = std::any_of(events.begin(), events.end(), [&](const auto& e) {
        return std::find(types.begin(), types.end(), e.type) != types.end() &&
               !_eventsController->IsShown(e.id);
    });
    if (unseen) {
        tab->ShowNewLabel();
    } else {
        tab->HideNewLabel();
    }
}

void EventsScreen::UpdateNewsLabel() {
    // Null entries are skipped. Unlike the event labels, this one is switched off when the list is
    // empty or there is no news feed.
    const bool unseen =
        _newsController &&
        std::any_of(_newsController->NewsActiveEvents().begin(),
                    _newsController->NewsActiveEvents().end(),
                    [&](const auto& news) { return news && !_newsController->IsShown(news->id); });
    if (unseen) {
        _newsTab->ShowNewLabel();
    } else {
        _newsTab->HideNewLabel();
    }
}

// The batch is already in the feed: the rule runs over the whole list, so that a batch of
// another tab's kinds leaves a label as the feed says.
void EventsScreen::OnUpdateTabNewLabels(const std::vector<kestrune::ResponseEvent>& events) {
    if (events.empty()) return;
    // The open tab's own label is left as it is. With my cards open only the bets label is
    // updated, with news open both are, and with no tab open neither is. The news label has its
    // own feed and does not depend on event batches.
    if (_currentTab == EEventsTab::MyCards || _currentTab == EEventsTab::News) {
        UpdateEventsLabel(_betsTab.get(),
                          {Type(EEventType::BetWinner), Type(EEventType::BetLoser)});
    }
    if (_currentTab == EEventsTab::Bets || _currentTab == EEventsTab::News) {
        UpdateEventsLabel(_myCardsTab.get(),
                          {Type(EEventType::ModificationDone), Type(EEventType::BattleDone),
                           Type(EEventType::CardManualSwitch), Type(EEventType::UserLevelUp),
                           Type(EEventType::CharLevelUp)});
    }
}

// --- Screen slots ---------------------------------------------------------------------------

void EventsScreen::ShowLoaderEvent(bool isShow) {
    // Bets and my cards share this one loader and requests are not counted, so the latest call
    // decides whether it is visible.
    _loader->SetActive(isShow);
    if (isShow && _animatorLoader) _animatorLoader->Play(LoaderState, -1, 0.0f);
}

void EventsScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (ScreensManager == nullptr) return;
    // Other swipe directions are left to the base class call above.
    if (direction == Swipe::Right) {
        ScreensManager->SwitchToBet(SlideDirection::Right);
    } else if (direction == Swipe::Left) {
        ScreensManager->SwitchToDailyQuest(SlideDirection::Left);
    }
}

// More than a query: asking it already starts the switch to the collections page. The answer is
// true even without a screens manager.
bool EventsScreen::CanGoBack() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Right,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
    return true;
}

void EventsScreen::AttachListeners() {
    Screen::AttachListeners();
    DetachListeners();
    // The handles are stored in the order bets, my cards, news; DetachListeners removes them by
    // index and depends on that order.
    _tabHandles = {_betsTab->AttachListener([this] { OnBetsTabClick(); }),
                   _myCardsTab->AttachListener([this] { OnMyCardTabClick(); }),
                   _newsTab->AttachListener([this] { OnNewsTabClick(); })};
    if (_eventsController) {
        // The callbacks capture this page by raw pointer, so the subscriptions must not outlive
        // it; DetachListeners disposes of them.
        _newEventsSubscription = _eventsController->OnNewEventGet().Subscribe(
            [this](const std::vector<kestrune::ResponseEvent>& events) {
                OnUpdateTabNewLabels(events);
            });
    }
    _betsLoaderSubscription =
        _betsContent->OnShowLoaderEvent.Subscribe([this](bool isShow) { ShowLoaderEvent(isShow); });
    _myCardsLoaderSubscription = _myCardsContent->OnShowLoaderEvent.Subscribe(
        [this](bool isShow) { ShowLoaderEvent(isShow); });
}

void EventsScreen::DetachListeners() {
    Screen::DetachListeners();
    // The list is empty before the first attach and after each detach, so a repeated call removes
    // no handle twice.
    if (_tabHandles.size() == 3) {
        _betsTab->RemoveListener(_tabHandles[0]);
        _myCardsTab->RemoveListener(_tabHandles[1]);
        _newsTab->RemoveListener(_tabHandles[2]);
    }
    _tabHandles.clear();
    _newEventsSubscription.Dispose();
    _betsLoaderSubscription.Dispose();
    _myCardsLoaderSubscription.Dispose();
}

void EventsScreen::ShowAnimationComplete() {
    // The flag is set before the event is raised, so a listener that checks it during the call
    // already sees true.
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    Screen::ShowAnimationComplete();
}

void EventsScreen::Clear() {
    // Listeners are dropped with each clearing, so whoever waits for readiness has to subscribe
    // again for the next opening.
    ReadyForInteractionEvent.Clear();
    IsReadyForInteraction = false;
    if (_loader) _loader->SetActive(false);
    // The tabs may be gone already when the page itself is destroyed.
    if (_betsContent) _betsContent->Clear();
    if (_myCardsContent) _myCardsContent->Clear();
    if (_newsContent) _newsContent->Clear();
    // Back to None, so the next opening does not try to slide out a tab from this one.
    _previousTab = _currentTab = EEventsTab::None;
    Screen::Clear();
}

void EventsScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    // Each key has to match the field name in the page's template.
    binder.Reference("_betsTab", _betsTab);
    binder.Reference("_myCardsTab", _myCardsTab);
    binder.Reference("_newsTab", _newsTab);
    binder.Reference("_betsContent", _betsContent);
    binder.Reference("_myCardsContent", _myCardsContent);
    binder.Reference("_newsContent", _newsContent);
    binder.Reference("_loader", _loader);
    binder.Reference("_animatorLoader", _animatorLoader);
}

}  // namespace kestrune::ui
