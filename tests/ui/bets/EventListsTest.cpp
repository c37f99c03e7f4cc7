/*
 * Drives the bets and my-cards tabs of the events page through Load, BeforeShow, Show and Clear,
 * with fakes in place of the server feed, the windows and the tutorial. A test fills the feed,
 * shows a tab, lets time run, then compares the list's data (Items), the drawn rows (Rows) and
 * what the fakes recorded. Both tabs share one feed, so a single batch can reach both. Time moves
 * through RunFor and RunFrames, so a check right after a call sees what that call did by itself.
 * The second fixture repeats the setup with the tutorial unfinished.
 */
#include "EventsFakes.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "server/game/EEventType.h"
#include "ui/bets/BetsContent.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/framework/InfiniteScroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::EEventType;
using kestrune::ResponseEvent;
using kestrune::ui::BetsContent;
using kestrune::ui::EventItem;
using kestrune::ui::EventListContent;
using kestrune::ui::MyCardsContent;

// MakeEvent takes the kind as a plain std::int32_t, so each enum value goes through this cast.
constexpr auto T(EEventType type) { return static_cast<std::int32_t>(type); }

// Keeps the order of the events, so a comparison with its result checks the sorting as well as the
// membership.
std::vector<std::string> Ids(const std::vector<ResponseEvent>& events) {
    std::vector<std::string> ids;
    for (const auto& e : events) ids.push_back(e.id);
    return ids;
}

// The tabs as the events page holds them, driven straight through the tab contract.
class EventListsTest : public EventsViewsTest {
protected:
    // The base fixture goes first because it loads the libraries. The page's components exist
    // after Create, and Init hands them their fakes before a test calls Load.
    void SetUp() override {
        EventsViewsTest::SetUp();
        page = Create("Events");
        bets = Find<BetsContent>("BetsContent");
        cards = Find<MyCardsContent>("MyCardsContent");
        bets->Init(feed, nullptr, nullptr, nullptr, &windows, nullptr, uiFactory);
        cards->Init(feed, nullptr, &tutorial, nullptr, nullptr, &windows, nullptr, uiFactory);
        // The plain list tests run with the seven tutorial steps reported as done.
        // MyCardsTutorialTest sets this back to false after calling this SetUp.
        tutorial.complete = true;
        loaderSubscription =
            bets->OnShowLoaderEvent.Subscribe([this](bool shown) { loader.push_back(shown); });
    }

    // The path is relative to the page root. The result of the lookup is dereferenced without a
    // check, so the path must exist in the created page.
    template <class T>
    T* Find(const std::string& path) const {
        return page->transform()->Find(path)->gameObject()->template GetComponent<T>();
    }
    // Load, then shown in place, through the slide-in.
    void Show(EventListContent& tab, double seconds = 0.3) {
        // The default of 0.3 seconds covers the tab's own slide-in: with nothing unseen the tab is
        // not ready at 0.2 but is at 0.3. Unseen rows animate after that, so the same 0.3 leaves
        // such a tab not yet ready.
        tab.Load();
        tab.BeforeShow(0.0f);
        tab.Show();
        RunFor(seconds);
    }
    // Thirty seen bet results (a list longer than its views, so that the glide to a page binds
    // views anew) on the bets tab, shown, then pulled past its end.
    void ShowSeenResultsAndPull() {
        // Stamps run from 100 to 129, so w0 with stamp 100 is the oldest and is the one a request
        // for older events must start from. All ids are marked seen, which leaves no row animation
        // to wait for.
        for (int i = 0; i < 30; ++i) {
            const std::string id = "w" + std::to_string(i);
            feed->events.push_back(MakeEvent(id, T(EEventType::BetWinner), 100 + i));
            feed->shown.insert(id);
        }
        Show(*bets, 0.5);
        Pull(*bets, "BetsContent/List/Content");
    }
    // The rows in view order: "id" or "id*" for a row drawn new.
    std::vector<std::string> Rows(EventListContent& tab) const {
        // The order of the scroll's rects need not be the order on screen, so rows are sorted by
        // position. The y coordinate falls going down the list, hence the minus sign: rows at y 0
        // and -120 sort as 0 and 120. Views without an id hold no event and are left out.
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& rect : tab.Scroll()->Rects()) {
            auto* row = rect->gameObject()->GetComponent<EventItem>();
            if (!row->Id()) continue;
            rows.emplace_back(static_cast<int>(-rect->anchoredPosition().y),
                              *row->Id() + (row->IsNew() ? "*" : ""));
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (const auto& [at, id] : rows) ids.push_back(id);
        return ids;
    }
    // Counts the views the scroll has made, including those without an event, so it can be larger
    // than the number of Rows.
    std::size_t Views(EventListContent& tab) const { return tab.Scroll()->Rects().size(); }
    // Pulls the list past its end, as far as the paging needs.
    void Pull(EventListContent& tab, const std::string& place) {
        // The current offsetMin is subtracted so that the distance does not depend on the list's
        // length. With offsetMin.y at -500 the content rises by PagingOffset + 600, which takes
        // its lower edge to PagingOffset + 100, past the paging limit.
        auto* content = Find<engine::RectTransform>(place);
        engine::Vector2 position = content->anchoredPosition();
        position.y += EventListContent::PagingOffset + 100.0f - content->offsetMin().y;
        content->SetAnchoredPosition(position);
        // Raised by hand so that the paging check runs inside this call; tests look at the
        // requests right after Pull, with no frame in between.
        tab.GetScrollRect()->onValueChanged().Invoke(position);
    }

    engine::GameObject* page = nullptr;
    BetsContent* bets = nullptr;
    MyCardsContent* cards = nullptr;
    // Shared with both tabs and kept here too, so a test can change the feed or answer its
    // requests while the tabs are using it.
    std::shared_ptr<FakeFeed> feed = std::make_shared<FakeFeed>();
    // Init receives the address of this object and of the tutorial, so both are fixture members
    // that last for the whole test.
    RecordingWindows windows;
    FakeTutorial tutorial;
    // One entry for each loader signal, in order: true for shown, false for hidden.
    std::vector<bool> loader;
    // Declared after loader, so it is destroyed before the vector its handler writes to.
    vornhald::Subscription loaderSubscription;
};

TEST_F(EventListsTest, EachTabListsItsKindsOnceNewestFirst) {
    // w1 comes twice, with stamps 1 and 9. The first one counts: with stamp 9 it would lead the
    // bets list, but it is expected last. The burned card and the bet reward belong to neither
    // tab.
    feed->events = {MakeEvent("w1", T(EEventType::BetWinner), 1),
                    MakeEvent("battle", T(EEventType::BattleDone), 4),
                    MakeEvent("l2", T(EEventType::BetLoser), 2),
                    MakeEvent("w1", T(EEventType::BetWinner), 9),
                    MakeEvent("w3", T(EEventType::BetWinner), 3),
                    MakeEvent("burned", T(EEventType::CardBurned), 8),
                    MakeEvent("mod", T(EEventType::ModificationDone), 6),
                    MakeEvent("reward", T(EEventType::BetReward), 7)};
    bets->Load();
    cards->Load();
    EXPECT_EQ(Ids(bets->Items()), (std::vector<std::string>{"w3", "l2", "w1"}));
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"mod", "battle"}));
    // Only the my-cards tab was given the tutorial, so the single entry comes from that tab.
    EXPECT_EQ(tutorial.log, (std::vector<std::string>{"prepare"}));
}

TEST_F(EventListsTest, LevelUpsOfOneStampAreListedHighestLevelFirst) {
    // Both level-ups carry stamp 5 and the lower level stands first in the feed, so neither stamp
    // nor feed order can give the expected result; the level has to break the tie.
    ResponseEvent three = MakeEvent("lv3", T(EEventType::UserLevelUp), 5);
    three.level = 3;
    ResponseEvent five = MakeEvent("lv5", T(EEventType::UserLevelUp), 5);
    five.level = 5;
    feed->events = {three, MakeEvent("old", T(EEventType::CharLevelUp), 1), five};
    cards->Load();
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"lv5", "lv3", "old"}));
}

TEST_F(EventListsTest, OnlyHalfAsManyUnseenAsViewsStayNewAndSlideIn) {
    // Stamps 0 to 11, none seen, so e11 is the newest and must be the top row.
    for (int i = 0; i < 12; ++i) {
        feed->events.push_back(MakeEvent("e" + std::to_string(i), T(EEventType::BetWinner), i));
    }
    int ready = 0;
    auto subscription = bets->ReadyForInteractionEvent.Subscribe([&] { ++ready; });
    Show(*bets);
    // Half the views is the limit for rows that stay new. With 8 views, 4 of the 12 stay new and
    // the other 8 are marked seen while the list is built. The two asserts make sure that both
    // groups have members, or the checks below would prove nothing.
    const std::size_t kept = Views(*bets) / 2;
    ASSERT_GT(kept, 0u);
    ASSERT_LT(kept, 12u);
    // The older ones count as seen as soon as the list is built.
    EXPECT_EQ(feed->shown.size(), 12u - kept);
    EXPECT_FALSE(bets->IsReadyForInteraction);
    EXPECT_EQ(Rows(*bets).front(), "e11*");
    // The wait grows with the number of new rows, since they slide in one after another: 0.13
    // seconds for each, plus a start delay and a margin. For 4 rows that is 1.17 seconds.
    RunFor(0.15 + 0.13 * static_cast<double>(kept) + 0.5);
    EXPECT_TRUE(bets->IsReadyForInteraction);
    // The event must fire once for the whole entry, not once for each row.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(feed->shown.size(), 12u);
    EXPECT_TRUE(bets->Scroll()->enabled());
}

TEST_F(EventListsTest, WithNothingUnseenTheTabIsReadyRightAfterItsSlideIn) {
    feed->events = {MakeEvent("w", T(EEventType::BetWinner), 1)};
    feed->shown = {"w"};
    // Stops short of the end of the slide-in; the further 0.1 seconds below takes it past the end.
    // A longer first wait would make the check for not being ready fail.
    Show(*bets, 0.2);
    EXPECT_FALSE(bets->IsReadyForInteraction);
    RunFor(0.1);
    EXPECT_TRUE(bets->IsReadyForInteraction);
    EXPECT_EQ(Rows(*bets), (std::vector<std::string>{"w"}));
}

TEST_F(EventListsTest, ANewResultDuringTheShowAnimationEndsItAndIsListedSeen) {
    for (int i = 0; i < 6; ++i) {
        const std::string id = "seen" + std::to_string(i);
        feed->events.push_back(MakeEvent(id, T(EEventType::BetWinner), i));
        feed->shown.insert(id);
    }
    // The one unseen event, which keeps the show animation running when the batch arrives.
    feed->events.push_back(MakeEvent("old", T(EEventType::BetWinner), 10));
    Show(*bets);
    ASSERT_FALSE(bets->IsReadyForInteraction);
    // The batch repeats "old" with stamp 1. If the repeat replaced the listed event, "old" would
    // drop among the seen rows with stamps 0 to 5; its place in the second row shows that stamp 10
    // was kept.
    feed->Arrive({MakeEvent("new", T(EEventType::BetLoser), 20),
                  MakeEvent("old", T(EEventType::BetWinner), 1)});
    // Checked before any frame runs: the arrival itself must end the animation and mark both
    // events seen. That is also why the rows below carry no "*".
    EXPECT_TRUE(bets->IsReadyForInteraction);
    EXPECT_TRUE(feed->IsShown("old"));
    EXPECT_TRUE(feed->IsShown("new"));
    RunFrames(3);
    const std::vector<std::string> rows = Rows(*bets);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "new");
    EXPECT_EQ(rows[1], "old");
}

TEST_F(EventListsTest, ANewResultAfterTheTabIsReadyIsDrawnNewWithoutAnimation) {
    feed->events = {MakeEvent("old", T(EEventType::BetWinner), 1)};
    feed->shown = {"old"};
    // Half a second lets the tab become ready first. That is the difference from the test above:
    // now the arrival keeps its "*" and is not marked seen.
    Show(*bets, 0.5);
    ASSERT_TRUE(bets->IsReadyForInteraction);
    feed->Arrive({MakeEvent("new", T(EEventType::BetLoser), 5)});
    RunFrames(3);
    EXPECT_EQ(Rows(*bets), (std::vector<std::string>{"new*", "old"}));
    EXPECT_FALSE(feed->IsShown("new"));
}

// The session's history arriving after the page was loaded from the feed: the tab shown lists
// its events at once, a tab not shown when it is.
TEST_F(EventListsTest, AHistoryThatArrivesAfterTheLoadJoinsTheTabsShownOrNot) {
    feed->events = {MakeEvent("fresh", T(EEventType::BetWinner), 9)};
    feed->shown = {"fresh"};
    Show(*bets, 0.5);
    cards->Load();
    ASSERT_EQ(Rows(*bets), (std::vector<std::string>{"fresh"}));
    // The feed's list is replaced as a whole and holds "fresh" again, which must not give a second
    // row. Changing the vector tells nobody; the tabs learn of it when historyLoaded is raised.
    feed->events = {MakeEvent("w", T(EEventType::BetWinner), 3),
                    MakeEvent("battle", T(EEventType::BattleDone), 4),
                    MakeEvent("fresh", T(EEventType::BetWinner), 9)};
    feed->shown.insert({"w", "battle"});
    feed->historyLoaded.Raise();
    RunFrames(3);
    EXPECT_EQ(Rows(*bets), (std::vector<std::string>{"fresh", "w"}));
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"battle"}));
    // No second Load here: the event must already be in the hidden tab's data, and showing the tab
    // only has to draw it.
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(0.5);
    EXPECT_EQ(Rows(*cards), (std::vector<std::string>{"battle"}));
}

TEST_F(EventListsTest, PagingAsksOnceForOlderEventsAndWaitsOutItsCooldown) {
    ShowSeenResultsAndPull();
    ASSERT_EQ(feed->requests.size(), 1u);
    // 100 is the stamp of w0, the oldest event listed. The count below is the page size and has
    // nothing to do with that stamp.
    EXPECT_EQ(feed->requests[0].olderThan, 100);
    EXPECT_EQ(feed->requests[0].count, 100);
    EXPECT_EQ(loader, (std::vector<bool>{true}));
    // Vertical scrolling stays locked until the request is answered or fails.
    EXPECT_FALSE(bets->GetScrollRect()->vertical());
    // Pulling again while the page is under way asks nothing.
    Pull(*bets, "BetsContent/List/Content");
    EXPECT_EQ(feed->requests.size(), 1u);

    // Of the three events one is new to the list: w4 is already there and a battle is not a bets
    // kind. So 30 rows become 31, and "old" with stamp 30 goes last, below 100.
    feed->requests[0].callback({MakeEvent("old", T(EEventType::BetWinner), 30),
                                MakeEvent("w4", T(EEventType::BetWinner), 104),
                                MakeEvent("battle", T(EEventType::BattleDone), 20)});
    EXPECT_TRUE(bets->GetScrollRect()->vertical());
    ASSERT_EQ(bets->Items().size(), 31u);
    EXPECT_EQ(bets->Items().back().id, "old");
    RunFor(0.5);
    EXPECT_EQ(loader, (std::vector<bool>{true, false}));
    // The loader is gone 0.5 seconds after the answer, yet the cool-down still blocks a pull.
    // After another 1.6 seconds, 2.1 in all, the next pull asks again.
    Pull(*bets, "BetsContent/List/Content");
    EXPECT_EQ(feed->requests.size(), 1u);
    RunFor(1.6);
    Pull(*bets, "BetsContent/List/Content");
    ASSERT_EQ(feed->requests.size(), 2u);
    // The start moves with the list: "old" is now the oldest, so the second page begins at its
    // stamp 30.
    EXPECT_EQ(feed->requests[1].olderThan, 30);

    // A page without anything new hides the loader at once.
    feed->requests[1].callback({MakeEvent("old", T(EEventType::BetWinner), 30)});
    // No time passes between the answer and this check, so the last false was sent from within the
    // callback.
    EXPECT_EQ(loader, (std::vector<bool>{true, false, true, false}));
}

// A page that fails hides the loader and frees the scrolling at once; after the cool-down the
// player can pull for it again.
TEST_F(EventListsTest, AFailedPageUnlocksTheListAndCanBeAskedAgain) {
    ShowSeenResultsAndPull();
    ASSERT_EQ(feed->requests.size(), 1u);
    ASSERT_TRUE(feed->requests[0].onFailed);
    feed->requests[0].onFailed();
    EXPECT_EQ(loader, (std::vector<bool>{true, false}));
    EXPECT_TRUE(bets->GetScrollRect()->vertical());
    // The failure leaves the list untouched, which is why the repeated request below starts from
    // stamp 100 again.
    EXPECT_EQ(bets->Items().size(), 30u);
    // The same 2.1 seconds as in the paging test: a failed page has a cool-down too.
    RunFor(2.1);
    EXPECT_FALSE(bets->IsDataUpdating());
    Pull(*bets, "BetsContent/List/Content");
    ASSERT_EQ(feed->requests.size(), 2u);
    EXPECT_EQ(feed->requests[1].olderThan, 100);
}

TEST_F(EventListsTest, PullingAnEmptyListShowsAndHidesTheLoaderWithoutARequest) {
    // The feed holds no events, so there is no oldest stamp to ask from. The loader goes on and
    // off within the Pull call, and the list must not stay locked.
    Show(*bets, 0.5);
    Pull(*bets, "BetsContent/List/Content");
    EXPECT_TRUE(feed->requests.empty());
    EXPECT_EQ(loader, (std::vector<bool>{true, false}));
    EXPECT_FALSE(bets->IsDataUpdating());
    EXPECT_TRUE(bets->GetScrollRect()->vertical());
}

TEST_F(EventListsTest, AnAnswerAfterTheTabWasClearedIsDropped) {
    feed->events = {MakeEvent("w5", T(EEventType::BetWinner), 50)};
    feed->shown = {"w5"};
    Show(*bets, 0.5);
    Pull(*bets, "BetsContent/List/Content");
    ASSERT_EQ(feed->requests.size(), 1u);
    bets->Clear();
    // The feed still holds the callback after Clear, as with a slow server. Running it late must
    // not put rows back into a cleared tab.
    feed->requests[0].callback({MakeEvent("w3", T(EEventType::BetWinner), 30)});
    EXPECT_TRUE(bets->Items().empty());
}

// --- The my-cards tab's tutorial rows ------------------------------------------------------

class MyCardsTutorialTest : public EventListsTest {
protected:
    // Newest first, the list would read lv2 (12), mod (11), battle (10). The battle's targetId is
    // what ties it to the tutorial's battleId. All three are marked seen, so a test that wants a
    // new row takes the mark away itself.
    void SetUp() override {
        EventListsTest::SetUp();
        tutorial.complete = false;
        ResponseEvent battle = MakeEvent("battle", T(EEventType::BattleDone), 10);
        battle.targetId = "tutorial-battle";
        ResponseEvent level2 = MakeEvent("lv2", T(EEventType::UserLevelUp), 12);
        level2.level = 2;
        feed->events = {MakeEvent("mod", T(EEventType::ModificationDone), 11), battle, level2};
        feed->shown = {"mod", "battle", "lv2"};
    }
};

TEST_F(MyCardsTutorialTest, TheBetWinStepHoldsTheLevelUpAndFindsTheTutorialBattle) {
    cards->Load();
    // No battleId is set beforehand: the step finds the battle in the list and hands both its id
    // and the event to the tutorial.
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowFirstBetWinEvent);
    ASSERT_TRUE(cards->UserLevelUp());
    EXPECT_EQ(cards->UserLevelUp()->id, "lv2");
    ASSERT_TRUE(cards->TutorBattleWin());
    EXPECT_EQ(cards->TutorBattleWin()->id, "battle");
    EXPECT_EQ(tutorial.battleId, "tutorial-battle");
    ASSERT_TRUE(tutorial.battleEvent);
    // The battle stays where it is; the level-up leaves the list.
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"mod", "battle"}));
    EXPECT_EQ(tutorial.log, (std::vector<std::string>{"prepare", "reset level-up"}));
}

// The bet win's step took the level-up out of the list; the reward step, later in the same
// chain, finds none there and keeps the one held.
TEST_F(MyCardsTutorialTest, TheRewardStepKeepsTheLevelUpTheBetWinStepHeld) {
    cards->Load();
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowFirstBetWinEvent);
    ASSERT_TRUE(cards->UserLevelUp());
    // The level-up is no longer in the list at this point, so a step that overwrote the held event
    // with its own search result would lose it.
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowRewardInBetResultWindow);
    ASSERT_TRUE(cards->UserLevelUp());
    EXPECT_EQ(cards->UserLevelUp()->id, "lv2");
}

TEST_F(MyCardsTutorialTest, TheRewardStepMovesTheTutorialBattleToTheTop) {
    // Set before the step runs, so the battle is looked up by this id. It moves from below "mod"
    // to above it, although its stamp is older.
    tutorial.battleId = "tutorial-battle";
    cards->Load();
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowRewardInBetResultWindow);
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"battle", "mod"}));
    ASSERT_TRUE(cards->UserLevelUp());
    EXPECT_EQ(tutorial.battleId, "tutorial-battle");
}

TEST_F(MyCardsTutorialTest, AfterTheEntryTheChainGoesOnAndTheBetWinStepPlaysTheBattleRow) {
    cards->Load();
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowFirstBetWinEvent);
    // Takes the seen mark away, so the last check can pass only if the mark is set again during
    // this test.
    feed->shown.erase("battle");
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(1.0);
    ASSERT_TRUE(cards->IsReadyForInteraction);
    // The end of the entry adds one "next". The bet win step below adds two more, which makes the
    // three expected at the end.
    EXPECT_EQ(tutorial.log, (std::vector<std::string>{"prepare", "reset level-up", "next"}));
    ASSERT_NE(cards->GetFirstBattleWinTutorEventItem(), nullptr);

    tutorial.stepCompleted.Raise(MyCardsContent::TutorialStepShowFirstBetWinEvent);
    // Checked right after the signal: scrolling has to be off before the row starts to play.
    EXPECT_FALSE(cards->Scroll()->enabled());
    // Listed once, played two frames later, and the chain goes on when it ends.
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"mod", "battle"}));
    RunFor(1.0);
    EXPECT_EQ(tutorial.log,
              (std::vector<std::string>{"prepare", "reset level-up", "next", "next", "next"}));
    EXPECT_TRUE(feed->IsShown("battle"));
}

// The reward step can end before the server's level-up event has come: the level-up shows when
// it arrives, or the chain would wait for its window for ever.
TEST_F(MyCardsTutorialTest, TheRewardStepBeforeItsLevelUpShowsTheLevelUpWhenItArrives) {
    // Without any events there is no level-up to hold when the reward step completes. That must
    // neither log an error nor open a window.
    feed->events.clear();
    cards->Load();
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(1.0);
    tutorial.stepCompleted.Raise(MyCardsContent::TutorialStepShowRewardInBetResultWindow);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(windows.opened.empty());

    // The arrival is handled according to the last finished step, so this has to be set before
    // Arrive.
    tutorial.lastFinished = MyCardsContent::TutorialStepShowRewardInBetResultWindow;
    ResponseEvent level = MakeEvent("lv2", T(EEventType::UserLevelUp), 20);
    level.level = 2;
    feed->Arrive({level});
    RunFor(2.0);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"UserLevelUp:lv2"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MyCardsTutorialTest, APlayingRewardStepAtTheEndOfTheEntryIsAnError) {
    tutorial.playing = MyCardsContent::TutorialStepShowRewardInBetResultWindow;
    cards->Load();
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(1.0);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "TutorialTrigger.TutorialStepShowRewardInBetResultWindow is PlayingStep"}));
    // After the error the tab must not be left waiting for a step to complete.
    EXPECT_FALSE(tutorial.stepCompleted.HasSubscribers());
}

TEST_F(MyCardsTutorialTest, AfterTheRewardStepTheLevelUpWindowOpens) {
    tutorial.lastFinished = MyCardsContent::TutorialStepShowRewardInBetResultWindow;
    cards->Load();
    // The step holds lv2 before the entry. With the reward step already reported as finished, the
    // end of the entry opens the window without a stepCompleted signal.
    cards->PrepareDataTutor(MyCardsContent::TutorialStepShowRewardInBetResultWindow);
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(1.0);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"UserLevelUp:lv2"}));
}

TEST_F(MyCardsTutorialTest, ALevelTwoArrivingDuringTheChainIsHeldBack) {
    tutorial.lastFinished = MyCardsContent::TutorialStepShowFirstBattleWinEventItem;
    tutorial.battleId = "second-battle";
    feed->events.clear();
    cards->Load();
    cards->BeforeShow(0.0f);
    cards->Show();
    RunFor(1.0);
    ResponseEvent level = MakeEvent("lv2b", T(EEventType::UserLevelUp), 20);
    level.level = 2;
    ResponseEvent battle = MakeEvent("battle2", T(EEventType::BattleDone), 21);
    battle.targetId = "second-battle";
    // Three events, three outcomes: the level-up is held and kept out of the list, the battle is
    // held but also listed because its targetId matches battleId, and mod2 is just listed. Hence
    // two items and two rows.
    feed->Arrive({level, battle, MakeEvent("mod2", T(EEventType::ModificationDone), 22)});
    ASSERT_TRUE(cards->UserLevelUp());
    EXPECT_EQ(cards->UserLevelUp()->id, "lv2b");
    ASSERT_TRUE(cards->TutorBattleWin());
    EXPECT_EQ(cards->TutorBattleWin()->id, "battle2");
    EXPECT_EQ(Ids(cards->Items()), (std::vector<std::string>{"mod2", "battle2"}));
    RunFrames(3);
    EXPECT_EQ(Rows(*cards).size(), 2u);
}

}  // namespace
}  // namespace uitest
