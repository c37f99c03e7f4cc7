// The first-run step on the battle row of the events page's my-cards tab.
#include "FirstRunSteps.h"

#include "ui/bets/EventsFakes.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "server/game/EEventType.h"
#include "support/UiTestHelpers.h"
#include "tutorial/tools/TutorialBubble.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using firstrun::FirstRunStep;
using kestrune::TutorialObject;
using kestrune::ui::SlideDirection;
using Strings = std::vector<std::string>;
using Tab = kestrune::ui::IEventsScreen::EEventsTab;

// Swallows every event. The events screen is given an analytics service, but these tests check
// nothing that it logs.
class NoAnalytics final : public kestrune::IAnalytics {
public:
    void Configure() override {}
    void LogEvent(const std::string&, const json::Value&) override {}
};

class FirstRunEventsStepTest : public EventsViewsTest {
protected:
    void SetUp() override {
        EventsViewsTest::SetUp();
        object = Create("Events");
        screen = object->GetComponent<kestrune::ui::EventsScreen>();
        // A bare screen stands in for the bet page. It is there so that the manager has some other
        // page to switch to.
        betPage = MakeRect(canvas, "BetPage", {100.0f, 100.0f})
                      ->AddComponent<kestrune::ui::Screen>()
                      .get();
        // Puts the bare page ahead of the events page in the canvas's child order, although it was
        // created later.
        betPage->transform()->SetAsFirstSibling();
        kestrune::ui::GameContentScreens pages;
        pages.Events = screen;
        pages.Bet = betPage;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        betPage->Init(screens.get(), nullptr, nullptr, uiFactory);
        // The screen receives only a raw pointer to the service, so the fixture's member has to
        // keep it alive.
        analytics = std::make_shared<kestrune::AnalyticsService>(
            std::make_shared<kestrune::AnalyticsComposite>(
                std::vector<std::shared_ptr<kestrune::IAnalytics>>{
                    std::make_shared<NoAnalytics>()}));
        screen->Screen::Init(screens.get(), nullptr, nullptr, uiFactory);
        screen->Init(feed, hud, nullptr, &eventsTutorial, nullptr, nullptr, analytics.get(), news,
                     &windows);
        eventsTutorial.complete = true;
        // The modification comes before the battle, so the first row of the list is the wrong one.
        // The step has to find its row by event type.
        feed->events = {
            MakeEvent("mod", static_cast<std::int32_t>(kestrune::EEventType::ModificationDone), 12),
            MakeEvent("battle", static_cast<std::int32_t>(kestrune::EEventType::BattleDone), 11)};
        feed->shown = {"mod", "battle"};

        kestrune::FirstRunObjectServices services;
        services.screensManager = screens.get();
        // The step is created after the pages and their manager, and every test loads it by itself
        // at the moment that suits its case.
        run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, services);
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    // The listener is removed while the error list it writes to still exists. The step is
    // destroyed before the manager it points to, and both before the base scene.
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        run.reset();
        screens.reset();
        EventsViewsTest::TearDown();
    }

    void Open(Tab tab) { screens->SwitchToEvents(SlideDirection::None, tab); }
    kestrune::ui::MyCardsContent* Cards() const { return screen->GetMyCardsContent(); }
    bool ListScrolls() const { return Cards()->GetScrollRect()->enabled(); }
    // The bubble tool's complaints that the bubbles and the points differ in number.
    int PlacementErrors() const {
        // Matches the tool's message word for word. Were the wording to change, the test's
        // expected zero would still hold, but its expected one would fail.
        int count = 0;
        for (const std::string& line : errors) {
            if (line.find("Length bubbles and length wordPoints do not match.") !=
                std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    static std::string NameOf(const engine::Component* component) {
        return component != nullptr ? component->gameObject()->name() : "";
    }

    engine::GameObject* object = nullptr;
    kestrune::ui::EventsScreen* screen = nullptr;
    kestrune::ui::Screen* betPage = nullptr;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    std::shared_ptr<FakeFeed> feed = std::make_shared<FakeFeed>();
    std::shared_ptr<FakeNews> news = std::make_shared<FakeNews>();
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    RecordingWindows windows;
    FakeTutorial eventsTutorial;
    std::shared_ptr<kestrune::AnalyticsService> analytics;
    std::unique_ptr<FirstRunStep> run;
    std::vector<std::string> errors;
    engine::Log::Handle logListener{};
};

TEST_F(FirstRunEventsStepTest, TheShownTabEndsTheTutorialBattleAndPointsAtTheBattleRow) {
    // Another page: never ready.
    screens->SwitchToBet(SlideDirection::None);
    run->Load(TutorialObject::EventItemFirstBattleWin);
    EXPECT_FALSE(run->IsReady());
    run->Dispose();

    Open(Tab::MyCards);
    run->Load(TutorialObject::EventItemFirstBattleWin);
    EXPECT_FALSE(run->IsReady());
    // Neither readiness nor the end of the battle may come while the tab is still entering; both
    // are seen after the 0.6 s below.
    EXPECT_TRUE(run->tutorial.calls.empty());
    RunFor(0.6);
    ASSERT_TRUE(run->IsReady());
    // The card comes back before anything is tapped.
    EXPECT_EQ(run->tutorial.calls, Strings{"end battle"});
    // The list stops scrolling when the step gets ready, which keeps the row under its hole until
    // the tap.
    EXPECT_FALSE(ListScrolls());
    kestrune::ui::EventItem* row = Cards()->GetFirstBattleWinTutorEventItem();
    ASSERT_NE(row, nullptr);
    // "battle" is second in the feed, after "mod", so this shows that the row was chosen by its
    // type and not by its position.
    EXPECT_EQ(*row->Id(), "battle");
    EXPECT_EQ(run->HoleNames(), Strings{NameOf(row->TutorialMaskItem())});
    EXPECT_EQ(run->UsableNames(), Strings{NameOf(row->TutorialBtn())});

    run->Show();
    ASSERT_NE(run->Hand(), nullptr);
    EXPECT_TRUE(run->HandAimedAt(row->TutorialAreaTap()));
    // The hand is mirrored, with -1 on the x axis, so it points at the row from the other side.
    EXPECT_EQ(run->Hand()->transform()->localScale(), (engine::Vector3{-1.0f, 1.0f, 1.0f}));

    // The click goes to the row's tutorial button, the only usable control. It finishes the step
    // and lets the list scroll again before Dispose.
    ASSERT_TRUE(Click(firstrun::PathOf(*row->TutorialBtn()->gameObject())));
    EXPECT_EQ(run->finished, 1);
    EXPECT_TRUE(ListScrolls());
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);
}

// The battle may end after the bets: the tab shows without its row, and the step waits for the
// row the sync brings rather than staying hidden for good.
TEST_F(FirstRunEventsStepTest, ABattleRowThatComesAfterTheTabHasShownIsWaitedFor) {
    feed->events = {
        MakeEvent("mod", static_cast<std::int32_t>(kestrune::EEventType::ModificationDone), 12)};
    // The feed starts without any battle, so the tab can finish its entrance while the step still
    // has no row to point at.
    feed->shown = {"mod"};
    Open(Tab::MyCards);
    run->Load(TutorialObject::EventItemFirstBattleWin);
    RunFor(0.6);
    EXPECT_FALSE(run->IsReady());
    // The battle is ended by the tab being shown, not by the step being ready, so the call is
    // already there although no row exists.
    EXPECT_EQ(run->tutorial.calls, Strings{"end battle"});

    // Brings the battle in while the step is waiting; the step has to notice the new row without
    // being loaded again.
    feed->Arrive(
        {MakeEvent("battle", static_cast<std::int32_t>(kestrune::EEventType::BattleDone), 13)});
    RunFor(0.5);
    ASSERT_TRUE(run->IsReady());
    kestrune::ui::EventItem* row = Cards()->GetFirstBattleWinTutorEventItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row->Id(), "battle");
    EXPECT_EQ(run->UsableNames(), Strings{NameOf(row->TutorialBtn())});
    // The battle was ended once, when the tab showed.
    EXPECT_EQ(run->tutorial.calls, Strings{"end battle"});
    run->Dispose();
}

TEST_F(FirstRunEventsStepTest, OneBubbleStandsOnTheRowsTopEdgeAndSeveralStayInPlace) {
    Open(Tab::MyCards);
    // The tab is fully shown before loading, so the step is ready inside Load and no further
    // frames are needed.
    RunFor(0.6);
    // The last argument is the number of bubbles: one here, two in the second half.
    run->Load(TutorialObject::EventItemFirstBattleWin, true, 1);
    ASSERT_TRUE(run->IsReady());
    run->Show();
    run->step->ShowTextBubbles(nullptr);
    // One bubble matches the one point the step supplies, so the tool has nothing to complain
    // about.
    EXPECT_EQ(PlacementErrors(), 0);
    ASSERT_EQ(run->tools.BubbleTool().Bubbles().size(), 1u);
    // Clears the first bubble so that the count at the end covers only those of the second load.
    run->tools.BubbleTool().DestroyBubbles();
    run->Dispose();

    run->Load(TutorialObject::EventItemFirstBattleWin, true, 2);
    run->Show();
    run->step->ShowTextBubbles(nullptr);
    // Two bubbles against a single point give one mismatch error, and the tool still makes both of
    // them.
    EXPECT_EQ(PlacementErrors(), 1);
    EXPECT_EQ(run->tools.BubbleTool().Bubbles().size(), 2u);
}

}  // namespace
}  // namespace uitest
