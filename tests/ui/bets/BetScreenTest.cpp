/*
 * Runs the regular bet page through its cycle of fetching a battle, playing its entrance, counting
 * down the vote and fetching again. Each test prepares the fake controller's battles or the client
 * settings first and then opens the page, because the first fetch happens while it loads. Time is
 * moved with Advance where server time matters and with RunFor where only frames do. The checks
 * read the page's objects, the fetch counter and the tabs recorded by the neighbouring pages.
 */
#include "BetScreenScene.h"

#include "content/library/BetRewardLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "player/BetRewardController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/bets/BetScreen.h"
#include "ui/buttons/PriceBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using kestrune::ui::ICollectionsScreen;
using kestrune::ui::IEventsScreen;

class BetScreenCycleTest : public BetScreenTest {
protected:
    void OpenPage() { Open<kestrune::ui::BetScreen>("Bet"); }
    float TimerBar() const {
        return pageObject->transform()
            ->Find("Timer/Progressbar")
            ->gameObject()
            ->GetComponent<engine::Slider>()
            ->value();
    }
};

TEST_F(BetScreenCycleTest, ABattleEntersIsVotedOnUntilTheTimeRunsOutAndTheNextIsFetched) {
    bets->battles = {Battle("b1"), Battle("b2")};
    OpenPage();
    int shownBattles = 0;
    // Subscribed after the page has opened and the battle has arrived, and the count still reaches
    // 1 below: the event comes at the end of the entrance, not with the answer to the fetch.
    auto subscription = page->OnShowBattleEvent.Subscribe([&shownBattles] { ++shownBattles; });

    EXPECT_EQ(bets->fetches, 1);
    EXPECT_TRUE(ActiveAt("Content"));
    EXPECT_TRUE(ActiveAt("SkipBtn"));
    EXPECT_FALSE(ActiveAt("Timer"));
    EXPECT_FALSE(ActiveAt("SearchTimer"));
    EXPECT_EQ(TextAt("Content/LeftItem/Age"), "shared.age 21");
    EXPECT_EQ(TextAt("Content/RightItem/Age"), "shared.age 34");
    EXPECT_EQ(TextAt("Arena/Title"), "Who frightens more?");
    EXPECT_TRUE(ActiveAt("Arena"));
    EXPECT_EQ(TextAt("SearchTimer/Description"), "screen.bet.searchTimerDescription");
    // Locked until the bet timer starts, although the battle arrived inside Load.
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_disabled");
    EXPECT_TRUE(page->LeftBetButton()->IsLocked());
    EXPECT_TRUE(page->RightBetButton()->IsLocked());

    // The entrance takes about two seconds, so 2.1 is just past it. The battle has 300 seconds
    // left, more than timeForBet, so the countdown starts at the full 30.
    Advance(2.1);
    EXPECT_EQ(shownBattles, 1);
    EXPECT_TRUE(ActiveAt("Timer"));
    EXPECT_FALSE(ActiveAt("SkipBtn"));
    EXPECT_EQ(TextAt("Timer/Text"), "00:30");
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_normal");
    EXPECT_FALSE(page->RightBetButton()->IsLocked());
    EXPECT_EQ(TextAt("Content/LeftBetBtn/Graphic/UiPrice/Count"), "1");

    Advance(10.0);
    EXPECT_EQ(TextAt("Timer/Text"), "00:20");
    // Together with the ten seconds above this uses up the 30. The buttons lock at once, but the
    // next fetch waits until the cards have gone.
    Advance(20.0);
    EXPECT_FALSE(ActiveAt("Timer"));
    EXPECT_FALSE(ActiveAt("Arena"));
    EXPECT_TRUE(page->LeftBetButton()->IsLocked());
    EXPECT_EQ(bets->fetches, 1);
    Advance(2.6);
    EXPECT_EQ(bets->fetches, 2);
    Advance(0.5);
    EXPECT_EQ(shownBattles, 2);
    EXPECT_EQ(TextAt("Timer/Text"), "00:30");
}

TEST_F(BetScreenCycleTest, WithoutBattlesItFetchesAsOftenAsSetThenAlertsAndGoesToTheCards) {
    OpenPage();
    EXPECT_EQ(bets->fetches, 1);
    Advance(3.9);
    EXPECT_EQ(bets->fetches, 1);
    // The pause is four seconds: 3.9 is still inside it and 4.1 is past it. The third fetch comes
    // by 8.1 seconds and is the last one that getBattleCount allows, so the alert follows.
    Advance(0.2);
    EXPECT_EQ(bets->fetches, 2);
    Advance(4.0);
    EXPECT_EQ(bets->fetches, 3);
    Settle();
    engine::GameObject* alert = Shown("Alert");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text(),
              "screen.bet.noBattlesAlert.title");
    EXPECT_TRUE(Click(Path("Alert", "Btn")));
    Settle();
    ASSERT_EQ(collections->tabs.size(), 1u);
    EXPECT_EQ(collections->tabs[0], ICollectionsScreen::ECollectionTab::Characters);
    // Longer than two further pauses, which shows that the retries have ended and are not merely
    // waiting.
    Advance(10.0);
    EXPECT_EQ(bets->fetches, 3);
}

TEST_F(BetScreenCycleTest, ACountOfZeroOrLessKeepsFetchingUntilTheScreenIsCleared) {
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{
        "getBattleCount":0, "getBattleTimeout":2, "timeForBet":30}}})"));
    OpenPage();
    Advance(8.1);
    // One fetch on opening and one every two seconds after it, at 2, 4, 6 and 8, make five by 8.1
    // seconds.
    EXPECT_EQ(bets->fetches, 5);
    EXPECT_EQ(Shown("Alert"), nullptr);
    page->Clear();
    Advance(6.0);
    EXPECT_EQ(bets->fetches, 5);
}

// Without a pause in the settings the retries still wait a second between them, and they end
// when the page is left.
TEST_F(BetScreenCycleTest, EndlessFetchesPauseBetweenTriesAndStopWhenThePageCloses) {
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{
        "getBattleCount":-1, "getBattleTimeout":0, "timeForBet":30}}})"));
    OpenPage();
    Advance(3.05);
    // Tries near 0, 1, 2 and 3 seconds would make four. The lower bound leaves room for pauses
    // that end a frame late, while a loop without a pause would go far past the upper one.
    EXPECT_GE(bets->fetches, 3);
    EXPECT_LE(bets->fetches, 4);
    page->Hide(kestrune::ui::SlideDirection::None);
    RunFor(0.5);
    const int fetches = bets->fetches;
    Advance(5.0);
    EXPECT_EQ(bets->fetches, fetches);
    EXPECT_EQ(Shown("Alert"), nullptr);
}

TEST_F(BetScreenCycleTest, AnAnswerAfterTheClearIsDroppedAndAPendingRetryDies) {
    bets->holdFetches = true;
    OpenPage();
    page->Clear();
    const kestrune::ResponseBattle late = Battle("late");
    // The callback outlives the Clear, as a slow server answer would, and the page has to ignore
    // the battle it brings.
    bets->heldFetches.back()(&late);
    EXPECT_FALSE(ActiveAt("Content"));

    // A retry waiting when the page goes never opens the alert.
    bets->holdFetches = false;
    bets->heldFetches.clear();
    LoadAndShow();
    page->Clear();
    // Three tries with four-second pauses are over after about eight seconds, so twelve would have
    // brought the alert if the retry had survived.
    Advance(12.0);
    EXPECT_EQ(Shown("Alert"), nullptr);
}

TEST_F(BetScreenCycleTest, TheSearchTimerShowsOnlyAfterMoreThanTwoSeconds) {
    bets->holdFetches = true;
    OpenPage();
    Advance(2.0);
    EXPECT_FALSE(ActiveAt("SearchTimer"));
    // The text already counts while the block is hidden; only its visibility waits for the third
    // second.
    EXPECT_EQ(TextAt("SearchTimer/Text"), "00:02");
    Advance(1.0);
    EXPECT_TRUE(ActiveAt("SearchTimer"));
    EXPECT_EQ(TextAt("SearchTimer/Text"), "00:03");
    const kestrune::ResponseBattle battle = Battle("b1");
    bets->heldFetches.back()(&battle);
    EXPECT_FALSE(ActiveAt("SearchTimer"));
}

TEST_F(BetScreenCycleTest, ABattleEndingSoonerStartsItsTimerAtWhatIsLeftWithAFullBar) {
    bets->battles = {Battle("b1", 10)};
    OpenPage();
    Advance(2.1);
    // Ten seconds were left at the start and the server clock has passed two whole ones, so the
    // countdown begins at 8 and not at timeForBet.
    EXPECT_EQ(TextAt("Timer/Text"), "00:08");
    Advance(0.5);
    EXPECT_FLOAT_EQ(TimerBar(), 1.0f);
    Advance(3.0);
    EXPECT_EQ(TextAt("Timer/Text"), "00:05");
    // The bar is measured neither against 30 nor against the 8 it started from: with five seconds
    // left it is still full.
    EXPECT_FLOAT_EQ(TimerBar(), 1.0f);
}

TEST_F(BetScreenCycleTest, TheArenaBlockShowsTheQuestionOfTheIndexOrNothing) {
    struct Case {
        int arenaId;
        int questionIndex;
        bool shown;
        const char* title;
    };
    // A negative index falls back to the first question. Index 2 is past the two questions of
    // arena 1, and arena 2 has none, so both keep the block with an empty title. Arena 9 is not in
    // the library, and only that hides the block.
    for (const Case c : {Case{1, 0, true, "Who is scarier?"}, Case{1, -3, true, "Who is scarier?"},
                         Case{1, 2, true, ""}, Case{2, 0, true, ""}, Case{9, 0, false, ""}}) {
        SCOPED_TRACE(std::to_string(c.arenaId) + "/" + std::to_string(c.questionIndex));
        kestrune::ResponseBattle battle = Battle("b");
        battle.arenaId = c.arenaId;
        battle.arenaQuestionIndex = c.questionIndex;
        bets->battles = {battle};
        OpenPage();
        EXPECT_EQ(ActiveAt("Arena"), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextAt("Arena/Title"), c.title);
        }
        page->Hide(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }
}

TEST_F(BetScreenCycleTest, SwipesAndBackLeadToTheCardsAndTheEvents) {
    OpenPage();
    page->OnSwipe(kestrune::ui::Swipe::Left);
    ASSERT_EQ(eventsPage->tabs.size(), 1u);
    EXPECT_EQ(eventsPage->tabs[0], IEventsScreen::EEventsTab::Bets);
    page->OnSwipe(kestrune::ui::Swipe::Right);
    EXPECT_TRUE(page->CanGoBack());
    // Two entries, because CanGoBack does more than answer: it makes the same switch to the cards
    // as the swipe to the right.
    EXPECT_EQ(collections->tabs, (std::vector<ICollectionsScreen::ECollectionTab>{
                                     ICollectionsScreen::ECollectionTab::Characters,
                                     ICollectionsScreen::ECollectionTab::Characters}));
}

TEST_F(BetScreenCycleTest, SkippingTheEntranceStartsTheTimerAtOnce) {
    bets->battles = {Battle("b1")};
    OpenPage();
    // Well inside the entrance of about two seconds, so the timer seen below can only come from
    // the click.
    RunFor(0.3);
    EXPECT_TRUE(Click("Canvas/Bet/SkipBtn"));
    EXPECT_FALSE(ActiveAt("SkipBtn"));
    EXPECT_TRUE(ActiveAt("Timer"));
    EXPECT_FALSE(page->LeftBetButton()->IsLocked());
}

TEST_F(BetScreenCycleTest, TheRewardBlockFollowsTheProgressTowardTheCurrentChest) {
    kestrune::BetRewardLibrary rewards;
    rewards.Load(kestrune::LibrariesData::Parse(R"({"betRewards":[{"id":1,"tasks":[
        {"count":10,"drop":[{"type":1,"value":5}]},{"count":20,"drop":[{"type":2,"value":50}]}]}]})"));
    // Read as programme 1, progress 4 and task index 1: the second task asks for 20, hence "4/20"
    // and a bar at 0.2. The controller has to exist before OpenPage, which hands it to the page.
    player->ServerData().BetReward = {1, 4, 1};
    betReward = std::make_shared<kestrune::BetRewardController>(player, nullptr);
    OpenPage();
    auto bar = [this] {
        return pageObject->transform()
            ->Find("Reward/Progressbar")
            ->gameObject()
            ->GetComponent<engine::Slider>()
            ->value();
    };
    const auto chest = [this] {
        return pageObject->transform()
            ->Find("Reward/Chest")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->sprite()
            ->name();
    };
    EXPECT_TRUE(ActiveAt("Reward"));
    EXPECT_EQ(TextAt("Reward/Text"), "4/20");
    EXPECT_EQ(chest(), "chest_silver");
    RunFor(0.3);
    EXPECT_FLOAT_EQ(bar(), 0.2f);

    betReward->UpdateData({1, 10, 1});
    EXPECT_EQ(TextAt("Reward/Text"), "10/20");
    RunFor(0.3);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    // A lower share (the next chest) is set at once.
    betReward->UpdateData({1, 1, 0});
    // Task index 0 asks for 10, so a progress of 1 gives 0.1. No frame runs between the update and
    // this check, unlike the rises above, which are given 0.3 seconds.
    EXPECT_FLOAT_EQ(bar(), 0.1f);
    EXPECT_EQ(chest(), "chest_brown");
    // Without a programme the block goes.
    betReward->UpdateData({0, 0, 0});
    EXPECT_FALSE(ActiveAt("Reward"));
}

TEST_F(BetScreenCycleTest, VisitsReportTheirStartAndFinish) {
    OpenPage();
    page->Hide(kestrune::ui::SlideDirection::None);
    // No frame runs after Hide, so the finish has to be logged within the call itself.
    EXPECT_EQ(VoteStatuses(), (std::vector<std::string>{"start", "finish"}));
}

}  // namespace
}  // namespace uitest
