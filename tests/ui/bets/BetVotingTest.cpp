/*
 * Drives the bet page through one voting round with a fake bets service: a battle is shown, the
 * multiplier is tapped or held, a bet is sent, and the test supplies the server's answer. The
 * fixture queues the battles, opens the page and advances the clock until the bet timer runs, so
 * tests start from a page ready to vote. Answers come when a test calls Answer, so the state
 * between the tap and the reply can be checked too. Results are read from label texts and button
 * looks, the recorded bets, the fetch count and the analytics events.
 */
#include "BetScreenScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Text.h"
#include "player/EnergyController.h"
#include "server/responses/EBetStatus.h"
#include "support/UiTestHelpers.h"
#include "ui/bets/BetScreen.h"
#include "ui/buttons/PriceBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using kestrune::EBetStatus;

class BetVotingTest : public BetScreenTest {
protected:
    // The page with a battle whose bet timer runs.
    void OpenVoting(const kestrune::ResponseBattle& battle) {
        // The second battle is there for the search that follows a finished bet; without it that
        // fetch would find nothing queued.
        bets->battles = {battle, Battle("next")};
        Open<kestrune::ui::BetScreen>("Bet");
        // The bet timer starts within these 2.1 seconds, and with it the energy check that may
        // lower the multiplier. A multiplier set after OpenVoting is therefore not lowered by that
        // check.
        Advance(2.1);
    }
    void OpenVoting() { OpenVoting(Battle("b1")); }
    std::string Multiplier() const { return TextAt("Multiply/MultiplyBtn/Graphic/Text"); }
    engine::GameObject* MultiplyButton() const {
        return pageObject->transform()->Find("Multiply/MultiplyBtn")->gameObject();
    }
    void TapMultiplier() { EXPECT_TRUE(Click("Canvas/Bet/Multiply/MultiplyBtn")); }
    // Searches from the newest event back, so earlier votes in a looping test do not hide the
    // latest one. Returns null when no vote was logged, and otherwise a pointer into events, not a
    // copy.
    const json::Value* LastVote() const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->second.value("type", "") == "vote") return &it->second;
        }
        return nullptr;
    }
};

TEST_F(BetVotingTest, TapsStepTheMultiplierUpToTheLevelsMaxAndBackToOne) {
    OpenVoting();
    std::vector<std::string> seen{Multiplier()};
    // Five taps from x1 give x2, x3, x4 and x5, and the fifth wraps to x1. The price read
    // afterwards is therefore that of a single vote.
    for (int i = 0; i < 5; ++i) {
        TapMultiplier();
        seen.push_back(Multiplier());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5", "x1"}));
    EXPECT_EQ(TextAt("Content/LeftBetBtn/Graphic/UiPrice/Count"), "1");
    EXPECT_EQ(TextAt("Multiply/Text"), "screen.bet.multiply");
}

TEST_F(BetVotingTest, AHoldStepsEveryThreeTenthsAndStopsAtTheMax) {
    OpenVoting();
    // Starting at x3 leaves two steps before the maximum, enough to see one interval between steps
    // and then the stop.
    page->SetVoteMultiplier(3);
    engine::Input::InjectPointerDown(testsupport::ScreenCenterOf(*MultiplyButton()));
    // About 0.2 s after the press (a frame or two for the input and the detector), then 0.3 s on.
    RunFor(0.3);
    EXPECT_EQ(Multiplier(), "x4");
    // This ends 0.5 s after the press. The second step is due about 0.3 s after the first, which
    // itself came a little later than 0.2 s, so x4 must still stand; by 0.7 s it is x5.
    RunFor(0.2);
    EXPECT_EQ(Multiplier(), "x4");
    RunFor(0.2);
    EXPECT_EQ(Multiplier(), "x5");
    // A further second has room for three more steps. A hold stays at x5, whereas a tap there
    // would wrap to x1.
    RunFor(1.0);
    EXPECT_EQ(Multiplier(), "x5");
    EXPECT_EQ(TextAt("Multiply/Text"), "screen.bet.multiplyMax");
    EXPECT_EQ(LookOf("Multiply/MultiplyBtn"), "btn_selected");
    EXPECT_EQ(TextAt("Content/RightBetBtn/Graphic/UiPrice/Count"), "5");
    // The tap that ends a hold is not a tap.
    engine::Input::InjectPointerUp(testsupport::ScreenCenterOf(*MultiplyButton()));
    // Had the release counted as a tap, x5 would have turned into x1.
    RunFrames(3);
    EXPECT_EQ(Multiplier(), "x5");
}

TEST_F(BetVotingTest, TooLittleEnergyLowersTheMultiplierOnlyWhenTheTimerStarts) {
    SetEnergy(3);
    bets->battles = {Battle("b1")};
    Open<kestrune::ui::BetScreen>("Bet");
    // Set before the timer starts: 5 is accepted for now and is cut to x3, the energy at hand,
    // when the timer starts during the next advance.
    page->SetVoteMultiplier(5);
    Advance(2.1);
    EXPECT_EQ(Multiplier(), "x3");
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_normal");

    // With the timer already running the same call keeps x5. The buttons merely look disabled;
    // they are not locked, so a tap still goes through.
    page->SetVoteMultiplier(5);
    EXPECT_EQ(Multiplier(), "x5");
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_disabled");
    EXPECT_FALSE(page->LeftBetButton()->IsLocked());
    EXPECT_EQ(LookOf("Multiply/MultiplyBtn"), "btn_disabled");

    // Energy coming up to the multiplier brings the buttons back at once.
    energy->SetCount(5);
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_normal");
    EXPECT_EQ(LookOf("Content/RightBetBtn"), "btn_normal");
}

// A vote costs the bet price times the multiplier: that is what the buttons show, what the
// bet spends and what the multiplier is lowered to when the energy cannot pay it.
TEST_F(BetVotingTest, AVoteSpendsTheBetPriceTimesTheMultiplier) {
    // Loaded before the page opens, so a vote costs 2 energy here, while it costs 1 in the other
    // tests.
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{
        "getBattleCount":3, "getBattleTimeout":4, "timeForBet":30,
        "betPrice":[{"_id":3,"data":{"energy":2}}],
        "betFakeLikesDelayTime":{"minValue":0,"maxValue":0}}}})"));
    SetEnergy(7);
    bets->battles = {Battle("b1"), Battle("next")};
    Open<kestrune::ui::BetScreen>("Bet");
    page->SetVoteMultiplier(5);
    Advance(2.1);
    // 7 energy pays three votes of 2.
    EXPECT_EQ(Multiplier(), "x3");
    EXPECT_EQ(TextAt("Content/LeftBetBtn/Graphic/UiPrice/Count"), "6");
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_normal");

    // The tap goes from x3 to x4, priced at 4 * 2 = 8, which is more than the 7 energy. The
    // multiplier stays and the buttons turn disabled.
    TapMultiplier();
    EXPECT_EQ(TextAt("Content/RightBetBtn/Graphic/UiPrice/Count"), "8");
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_disabled");
    page->SetVoteMultiplier(2);
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_normal");

    EXPECT_TRUE(Click("Canvas/Bet/Content/LeftBetBtn"));
    ASSERT_EQ(bets->bets.size(), 1u);
    // voteCount carries the energy price, not the multiplier: x2 at 2 energy each gives 4. The
    // analytics event below reports the same amount.
    EXPECT_EQ(bets->bets[0].voteCount, 4);
    bets->Answer(EBetStatus::Actual);
    const json::Value* vote = LastVote();
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->value("energy_spend", 0), 4);
    page->Hide(kestrune::ui::SlideDirection::None);
    RunFor(0.5);
}

TEST_F(BetVotingTest, TheBetButtonsSayVote) {
    OpenVoting();
    EXPECT_EQ(TextAt("Content/LeftBetBtn/Graphic/Text"), "screen.bet.betBtn");
    EXPECT_EQ(TextAt("Content/RightBetBtn/Graphic/Text"), "screen.bet.betBtn");
}

TEST_F(BetVotingTest, WithoutEnergyATapStillBetsAndOpensTheEnergyPurchase) {
    SetEnergy(0);
    OpenVoting();
    EXPECT_EQ(LookOf("Content/LeftBetBtn"), "btn_disabled");
    // The disabled look does not block the click: the bet is sent and the timer stops before the
    // server has answered.
    EXPECT_TRUE(Click("Canvas/Bet/Content/LeftBetBtn"));
    EXPECT_FALSE(ActiveAt("Timer"));
    ASSERT_EQ(bets->bets.size(), 1u);
    bets->Answer(EBetStatus::NoEnergy);
    Settle();
    ASSERT_NE(Shown("EnergyBuy"), nullptr);
    EXPECT_TRUE(page->LeftBetButton()->IsLocked());
    EXPECT_TRUE(Click(Path("EnergyBuy", "CancelBtn")));
    Settle();
    // Closed without energy: the buttons take taps again, the timer stays stopped.
    EXPECT_FALSE(page->LeftBetButton()->IsLocked());
    EXPECT_FALSE(ActiveAt("Timer"));
    // Forty seconds pass without a new search, so the count stays at the one fetch made on
    // opening.
    Advance(40.0);
    EXPECT_EQ(bets->fetches, 1);
}

TEST_F(BetVotingTest, PressingOneBetButtonLocksTheOtherUntilRelease) {
    OpenVoting();
    // Raises the press event directly, true for down and false for up, so no click is completed
    // and no bet is sent.
    page->LeftBetButton()->OnPressDown.Raise(true);
    EXPECT_TRUE(page->RightBetButton()->IsLocked());
    page->LeftBetButton()->OnPressDown.Raise(false);
    EXPECT_FALSE(page->RightBetButton()->IsLocked());
    page->RightBetButton()->OnPressDown.Raise(true);
    EXPECT_TRUE(page->LeftBetButton()->IsLocked());
    page->RightBetButton()->OnPressDown.Raise(false);
    EXPECT_FALSE(page->LeftBetButton()->IsLocked());
}

TEST_F(BetVotingTest, AnAcceptedBetIsCountedReportedAndEndsInTheAttack) {
    struct Case {
        const char* button;
        const char* battleType;
        const char* card;
        const char* reported;
        const char* otherAge;
    };
    // Each case pairs a side with a battle type: "user" is reported with the prefix real_ and
    // "bot" with fake_. otherAge is the age label on the side not chosen, which must be hidden
    // once the bet is accepted.
    for (const Case c : {Case{"LeftBetBtn", "user", "b1-L", "real_Fear", "RightItem/Age"},
                         Case{"RightBetBtn", "bot", "b1-R", "fake_Fear", "LeftItem/Age"}}) {
        SCOPED_TRACE(c.button);
        kestrune::ResponseBattle battle = Battle("b1");
        battle.battleType = c.battleType;
        // The fake service lives through both passes, so its records are cleared before the page
        // opens and makes its first fetch.
        bets->bets.clear();
        bets->fetches = 0;
        OpenVoting(battle);
        page->SetVoteMultiplier(2);
        int trueBets = 0;
        auto subscription = page->OnTrueBetEvent.Subscribe([&trueBets] { ++trueBets; });
        EXPECT_TRUE(Click("Canvas/Bet/Content/" + std::string(c.button)));
        ASSERT_EQ(bets->bets.size(), 1u);
        EXPECT_EQ(bets->bets[0].battleId, "b1");
        EXPECT_EQ(bets->bets[0].characterId, c.card);
        EXPECT_EQ(bets->bets[0].voteCount, 2);
        EXPECT_FALSE(ActiveAt("Timer"));
        EXPECT_TRUE(page->LeftBetButton()->IsLocked());

        bets->Answer(EBetStatus::Actual);
        EXPECT_EQ(trueBets, 1);
        const json::Value* vote = LastVote();
        ASSERT_NE(vote, nullptr);
        EXPECT_EQ(vote->value("status", ""), "bet");
        EXPECT_EQ(vote->value("battle_type", ""), c.reported);
        EXPECT_EQ(vote->value("vote_charater_id", ""), c.card);
        EXPECT_EQ(vote->value("energy_spend", 0), 2);
        EXPECT_EQ(vote->value("step", 0), 1);
        EXPECT_FALSE(ActiveAt(std::string("Content/") + c.otherAge));
        // Acceptance does not search at once: the count is still 1 right after the answer and
        // reaches 2 within the next 1.7 s.
        EXPECT_EQ(bets->fetches, 1);
        Advance(1.7);
        EXPECT_EQ(bets->fetches, 2);
        // Hides the page and gives it half a second before the next pass opens it again.
        page->Hide(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }
}

TEST_F(BetVotingTest, AFailedOrExpiredBetAlertsThenHidesTheCardsAndSearchesAgain) {
    for (const EBetStatus status : {EBetStatus::Error, EBetStatus::Expired}) {
        SCOPED_TRACE(static_cast<int>(status));
        bets->fetches = 0;
        bets->bets.clear();
        OpenVoting();
        EXPECT_TRUE(Click("Canvas/Bet/Content/LeftBetBtn"));
        bets->Answer(status);
        Settle();
        engine::GameObject* alert = Shown("Alert");
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(
            alert->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text(),
            "windows.betError.title");
        EXPECT_TRUE(Click(Path("Alert", "Btn")));
        Settle();
        // Closing the alert does not fetch by itself; the next search falls within the following
        // 2.6 s.
        EXPECT_EQ(bets->fetches, 1);
        Advance(2.6);
        EXPECT_EQ(bets->fetches, 2);
        page->Hide(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }
}

TEST_F(BetVotingTest, TheTutorialsMultiplierIsTakenAtLoadAndForgotten) {
    // Must be set before the page opens, as it is read during loading. Afterwards the service
    // holds -1, so a later opening does not take the 4 again.
    bets->tutorMultiplier = 4;
    OpenVoting();
    EXPECT_EQ(Multiplier(), "x4");
    EXPECT_EQ(bets->tutorMultiplier, -1);
}

}  // namespace
}  // namespace uitest
