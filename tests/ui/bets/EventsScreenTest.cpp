/*
 * Opens the events page through a ScreensManager and checks what its tabs, headers, labels, loader
 * and analytics do. The fixture joins the page to fake services and to a sink that turns logged
 * events into strings. A test opens the page on a tab, taps headers, lets simulated time pass the
 * animations and then reads positions and active flags from the scene. Tests that open the page
 * several times go to a plain bet page in between, because leaving is what resets the events page.
 */
#include "EventsFakes.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "server/game/EEventType.h"
#include "ui/bets/BetsContent.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/bets/NewsContent.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/widgets/UiTab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace uitest {
namespace {

using kestrune::EEventType;
using kestrune::ui::EventsScreen;
using kestrune::ui::ScreenType;
using kestrune::ui::SlideDirection;
using Tab = kestrune::ui::IEventsScreen::EEventsTab;

// The fake events take their type as a 32-bit number, hence the casts. An unseen BetWinner event
// lights the label of the bets tab and leaves that of the cards tab dark.
constexpr auto kBetWin = static_cast<std::int32_t>(EEventType::BetWinner);
constexpr auto kBattle = static_cast<std::int32_t>(EEventType::BattleDone);

// Stores each logged event as "name:status". A context without a status leaves the part after the
// colon empty. The vector belongs to the caller and must outlive the sink, which holds it by
// reference.
class RecordingSink : public kestrune::IAnalytics {
public:
    explicit RecordingSink(std::vector<std::string>& statuses) : statuses_(statuses) {}
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& context) override {
        statuses_.push_back(name + ":" + context.value("status", std::string()));
    }

private:
    std::vector<std::string>& statuses_;
};

class EventsScreenTest : public EventsViewsTest {
protected:
    void SetUp() override {
        // The canvas, the UI factory and Create come from the base fixture, so its set-up has to
        // run before they are used.
        EventsViewsTest::SetUp();
        object = Create("Events");
        screen = object->GetComponent<EventsScreen>();
        // A plain page to leave for, so that the next switch opens the events page anew.
        betPage = MakeRect(canvas, "BetPage", {100.0f, 100.0f})
                      ->AddComponent<kestrune::ui::Screen>()
                      .get();
        // Behind the events page, which it would cover.
        betPage->transform()->SetAsFirstSibling();
        // The manager is built from pointers to pages that already exist. Just the events and bet
        // pages are filled in; the swipe test also switches to DailyQuest and Collections, and
        // there it reads nothing but the manager's current screen type.
        kestrune::ui::GameContentScreens pages;
        pages.Events = screen;
        pages.Bet = betPage;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        betPage->Init(screens.get(), nullptr, nullptr, uiFactory);
        analytics = std::make_shared<kestrune::AnalyticsService>(
            std::make_shared<kestrune::AnalyticsComposite>(
                std::vector<std::shared_ptr<kestrune::IAnalytics>>{
                    std::make_shared<RecordingSink>(logged)}));
        // The qualified call reaches the Init of the base Screen, which gets the manager and the
        // factory. The next call is the page's own Init, which gets the fakes.
        screen->Screen::Init(screens.get(), nullptr, nullptr, uiFactory);
        screen->Init(feed, hud, nullptr, &tutorial, nullptr, nullptr, analytics.get(), news,
                     &windows);
        tutorial.complete = true;
    }

    // The 0.6 s carry the page past its slide-in; the readiness test below shows that the page is
    // ready by then. Tab::None opens the page without a current tab.
    void Open(Tab tab) {
        screens->SwitchToEvents(SlideDirection::None, tab);
        RunFor(0.6);
    }
    // The path must name an existing descendant, because the result of Find is used directly.
    engine::GameObject* Part(const std::string& path) const {
        return object->transform()->Find(path)->gameObject();
    }
    bool Active(const std::string& path) const { return Part(path)->activeSelf(); }
    // Zero means the content is in place, a positive value that it stands to the right and a
    // negative one to the left.
    float X(const std::string& path) const {
        return Part(path)->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    bool Underlined(const std::string& tab) const { return Active("Tabs/" + tab + "/Underline"); }
    bool Labelled(const std::string& tab) const { return Active("Tabs/" + tab + "/New"); }
    // A failed ASSERT in a helper returns from the helper alone: the failure is recorded, but the
    // calling test runs on.
    void TapTab(const std::string& tab) { ASSERT_TRUE(Click(PathOf("Tabs/" + tab + "/Btn"))); }
    std::string PathOf(const std::string& below) const { return "Canvas/Events/" + below; }

    void Leave() {
        screens->SwitchToBet(SlideDirection::None);
        RunFor(0.6);
    }

    engine::GameObject* object = nullptr;
    EventsScreen* screen = nullptr;
    kestrune::ui::Screen* betPage = nullptr;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    std::shared_ptr<FakeFeed> feed = std::make_shared<FakeFeed>();
    std::shared_ptr<FakeNews> news = std::make_shared<FakeNews>();
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    RecordingWindows windows;
    FakeTutorial tutorial;
    // Declared ahead of analytics: members are destroyed in reverse order, so the fixture lets go
    // of the service before the vector its sink writes to disappears.
    std::vector<std::string> logged;
    std::shared_ptr<kestrune::AnalyticsService> analytics;
};

TEST_F(EventsScreenTest, OpensThePreloadedTabInPlaceAndHidesTheOthersAtOnce) {
    struct Case {
        Tab tab;
        std::string shown;
        std::string header;
    };
    const std::vector<Case> cases = {{Tab::Bets, "BetsContent", "BetsTab"},
                                     {Tab::MyCards, "MyCardsContent", "MyCardsTab"},
                                     {Tab::News, "NewsContent", "NewsTab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        screens->SwitchToEvents(SlideDirection::None, c.tab);
        // The tab swings out to 20 and back in place while the others are gone at once.
        RunFor(0.1);
        EXPECT_GT(X(c.shown), 0.0f);
        for (const char* content : {"BetsContent", "MyCardsContent", "NewsContent"}) {
            // The right-hand side is a std::string, so this compares the text and not two
            // pointers.
            EXPECT_EQ(Active(content), content == c.shown) << content;
        }
        RunFor(0.6);
        EXPECT_FLOAT_EQ(X(c.shown), 0.0f);
        EXPECT_EQ(screen->CurrentTab(), c.tab);
        for (const char* header : {"BetsTab", "MyCardsTab", "NewsTab"}) {
            EXPECT_EQ(Underlined(header), header == c.header) << header;
        }
        Leave();
    }
}

TEST_F(EventsScreenTest, LoadClearsTheRedDotAndTheBannerQueueAndLogsTheOpening) {
    // The dot has to be lit before the opening: the logged status names it, although the page has
    // put it out by the time the test looks.
    hud->redDot = true;
    Open(Tab::Bets);
    EXPECT_FALSE(hud->redDot);
    EXPECT_EQ(feed->cleared, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "MessageEventsWindowEvent:window_open_red_dot");
    EXPECT_EQ(TextAt(PathOf("Tabs/BetsTab/Label")), "Bets");
    EXPECT_EQ(TextAt(PathOf("Tabs/NewsTab/Label")), "News");
}

TEST_F(EventsScreenTest, SwitchingSlidesTheContentsTheWayOfTheTabs) {
    Open(Tab::Bets);
    const float delta = screen->ContentMoveDelta();
    TapTab("NewsTab");
    // After one frame the contents have hardly moved from their starting points, so a position
    // beyond half of delta proves which side they came from.
    RunFrames(1);
    // The news enters from the right while the bets leave to the left.
    EXPECT_GT(X("NewsContent"), delta * 0.5f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(X("NewsContent"), 0.0f);
    // A content that has left rests one full delta away on its own side, the bets to the left and
    // the news to the right, and is inactive there.
    EXPECT_FLOAT_EQ(X("BetsContent"), -delta);
    EXPECT_FALSE(Active("BetsContent"));
    EXPECT_EQ(screen->PreviousTab(), Tab::Bets);

    TapTab("BetsTab");
    RunFrames(1);
    EXPECT_LT(X("BetsContent"), -delta * 0.5f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(X("BetsContent"), 0.0f);
    EXPECT_FLOAT_EQ(X("NewsContent"), delta);
    EXPECT_FALSE(Active("NewsContent"));
}

TEST_F(EventsScreenTest, MyCardsEntersFromTheSideOfThePreviousTab) {
    const float delta = screen->ContentMoveDelta();
    struct Case {
        Tab from;
        float start;
    };
    // The cards tab lies between the other two. Coming from the bets it therefore enters from the
    // right, at +delta, and coming from the news from the left, at -delta. The tolerance of a
    // fifth of delta allows for the movement of the first frame.
    for (const Case& c : {Case{Tab::Bets, delta}, Case{Tab::News, -delta}}) {
        Open(c.from);
        TapTab("MyCardsTab");
        RunFrames(1);
        EXPECT_NEAR(X("MyCardsContent"), c.start, delta * 0.2f);
        RunFor(0.6);
        EXPECT_FLOAT_EQ(X("MyCardsContent"), 0.0f);
        EXPECT_TRUE(Underlined("MyCardsTab"));
        Leave();
    }
    // With no tab opened it starts in place.
    Open(Tab::None);
    EXPECT_EQ(screen->CurrentTab(), Tab::None);
    TapTab("MyCardsTab");
    RunFrames(1);
    // The opening swing goes out to 20, so 21 leaves one unit to spare and still rules out a slide
    // over the whole delta.
    EXPECT_NEAR(X("MyCardsContent"), 0.0f, 21.0f);
}

TEST_F(EventsScreenTest, TheLabelsTellWhetherUnseenEventsOfTheirKindsRemain) {
    feed->events = {MakeEvent("bet", kBetWin, 10), MakeEvent("battle", kBattle, 11)};
    // The shown sets hold the ids that count as seen, so of these two events just "bet" is still
    // unseen.
    feed->shown = {"battle"};
    news->Add(1, "n", "text");
    Open(Tab::MyCards);
    EXPECT_TRUE(Labelled("BetsTab"));
    EXPECT_FALSE(Labelled("MyCardsTab"));
    EXPECT_TRUE(Labelled("NewsTab"));

    // Tapping the current header only recomputes them.
    feed->shown.insert("bet");
    news->shown.insert(1);
    TapTab("MyCardsTab");
    EXPECT_FALSE(Labelled("BetsTab"));
    EXPECT_FALSE(Labelled("NewsTab"));
    // A tap on the current header still passes through the tab switch, which makes the tab its own
    // predecessor.
    EXPECT_EQ(screen->PreviousTab(), Tab::MyCards);

    // New events while shown touch the labels of the other event tab only.
    feed->Arrive({MakeEvent("bet2", kBetWin, 12), MakeEvent("battle2", kBattle, 13)});
    // Both new events are unseen, but the cards tab is the one on screen, so its label stays off
    // while "bet2" lights the other one.
    EXPECT_TRUE(Labelled("BetsTab"));
    EXPECT_FALSE(Labelled("MyCardsTab"));
}

TEST_F(EventsScreenTest, AnEmptyFeedKeepsTheEventLabelsAsTheyWere) {
    Open(Tab::News);
    // The two states are recorded and not assumed, since what matters is that a recompute with no
    // events leaves them alone. The news label differs: without news it is off.
    const bool bets = Labelled("BetsTab");
    const bool cards = Labelled("MyCardsTab");
    TapTab("NewsTab");
    EXPECT_EQ(Labelled("BetsTab"), bets);
    EXPECT_EQ(Labelled("MyCardsTab"), cards);
    EXPECT_FALSE(Labelled("NewsTab"));
}

TEST_F(EventsScreenTest, SwipesAndTheBackKeyLeaveForTheirScreens) {
    struct Case {
        kestrune::ui::Swipe swipe;
        ScreenType expected;
    };
    for (const Case& c : {Case{kestrune::ui::Swipe::Right, ScreenType::Bet},
                          Case{kestrune::ui::Swipe::Left, ScreenType::DailyQuest},
                          Case{kestrune::ui::Swipe::Up, ScreenType::Events}}) {
        Open(Tab::Bets);
        screen->OnSwipe(c.swipe);
        EXPECT_EQ(screens->CurrentScreenType(), c.expected);
        RunFor(0.6);
        // The right swipe has already led to the bet page; the other two cases still have to go
        // there so that the next Open starts afresh.
        if (c.expected != ScreenType::Bet) Leave();
    }
    Open(Tab::Bets);
    // CanGoBack does more than answer: by the time it returns, the manager has switched to the
    // collections.
    EXPECT_TRUE(screen->CanGoBack());
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections);
}

TEST_F(EventsScreenTest, IsReadyOnlyAfterItsSlideInAndClearForgetsTheSubscribers) {
    int raised = 0;
    // The handle lives until the test ends, so the missing subscriber at the end is the work of
    // the clearing and not of a handle going out of scope.
    auto subscription = screen->ReadyForInteractionEvent.Subscribe([&] { ++raised; });
    screens->SwitchToEvents(SlideDirection::None, Tab::Bets);
    EXPECT_FALSE(screen->IsReadyForInteraction);
    RunFor(0.6);
    EXPECT_TRUE(screen->IsReadyForInteraction);
    EXPECT_EQ(raised, 1);
    Leave();
    EXPECT_FALSE(screen->IsReadyForInteraction);
    EXPECT_EQ(screen->CurrentTab(), Tab::None);
    EXPECT_FALSE(screen->ReadyForInteractionEvent.HasSubscribers());
}

TEST_F(EventsScreenTest, ATabOutsideTheKnownOnesIsRefused) {
    // The value 7 passes through Preload and Load without complaint. The refusal comes from Show,
    // and a throw from either earlier call would fail the test.
    screen->Preload(static_cast<Tab>(7));
    screen->Load();
    EXPECT_THROW(screen->Show(SlideDirection::None), std::out_of_range);
}

TEST_F(EventsScreenTest, TheLoaderFollowsTheTabsRequests) {
    Open(Tab::Bets);
    EXPECT_FALSE(Active("Loader"));
    // The cards tab is hidden here, yet its request counts. The loader has one state for the whole
    // page and follows the latest request, so the bets tab can switch off what the cards tab
    // switched on.
    screen->GetMyCardsContent()->OnShowLoaderEvent.Raise(true);
    EXPECT_TRUE(Active("Loader"));
    object->transform()
        ->Find("BetsContent")
        ->gameObject()
        ->GetComponent<kestrune::ui::BetsContent>()
        ->OnShowLoaderEvent.Raise(false);
    EXPECT_FALSE(Active("Loader"));
}

}  // namespace
}  // namespace uitest
