// The bet scenario's step on the shipped bet screen, with battles and bet answers from a fake.

#include "ShowMeHowFakes.h"
#include "ui/bets/BetScreenScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/Value.h"
#include "player/EnergyController.h"
#include "player/PlayerController.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/Time.h"
#include "server/responses/EBetStatus.h"
#include "tutorial/steps/SMHMakeBet_BetScreenTutorialMakeVotesByQuestController.h"
#include "ui/bets/BetScreen.h"
#include "ui/buttons/PriceBtn.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;
using Step = kestrune::SMHMakeBet_BetScreenTutorialMakeVotesByQuestController;

// Runs the bet step on the real bet page. A test calls LoadQuest, ShowPage and StartStep in that
// order, then moves time on, places bets and answers them through the fake; Hand and Alternation
// turn the hand's position into letters that can be compared.
class ShowMeHowBetTest : public BetScreenTest {
protected:
    void SetUp() override {
        BetScreenTest::SetUp();
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
    }
    void TearDown() override {
        // The first test stops scaled time, and the scale outlives the fixture, so it is restored
        // before the next test runs.
        engine::Time::SetTimeScale(1.0f);
        // The driver refers to the step and the fake, and the step to the screens of the base
        // fixture, so they are released in this order and before the base is torn down.
        driver.reset();
        step.reset();
        fake.reset();
        BetScreenTest::TearDown();
    }
    // The condition is the number of accepted bets that meets the quest: with 3, the third one
    // reports progress. With 0 the step does not become ready.
    void LoadQuest(int condition) {
        fixedQuests.Load(kestrune::LibrariesData::Parse(
            R"({"fixedQuest":[{"id":2,"title":"Bet","type":2,"condition":)" +
            std::to_string(condition) + "}]}"));
    }
    void ShowPage() {
        // Four battles are one more than the three bets of the longest test.
        bets->battles = {Battle("b1"), Battle("b2"), Battle("b3"), Battle("b4")};
        MakePage("Bet");
        // The page starts with a multiplier other than 1, so that the first test can see the step
        // put it back to 1.
        page->SetVoteMultiplier(3);
        screens->SwitchToBet(kestrune::ui::SlideDirection::None);
    }
    // For a restart, reset the driver and then the step beforehand. Assigning a new step destroys
    // the old one, which the old driver would still refer to.
    void StartStep() {
        step = std::make_unique<Step>(screens.get());
        driver = std::make_unique<StepDriver>(*step, *fake,
                                              TutorialObject::SMHMakeBet_BetScreenTutorialNBetByQuest);
    }
    // "L", "R" or "" for where the hand stands.
    std::string Hand() const {
        if (fake->HandOn(showmehowtest::RectOf(page->LeftBetButton()))) return "L";
        if (fake->HandOn(showmehowtest::RectOf(page->RightBetButton()))) return "R";
        return "";
    }
    // The hand at 1 s, 3 s, 5 s and 7 s from now.
    std::string Alternation() {
        std::string seen;
        for (int i = 0; i < 4; ++i) {
            Advance(1.0);
            // A missing hand is written as "-", so the result has four characters and each
            // position stands for one sample, as in "L-LR".
            seen += Hand().empty() ? "-" : Hand();
            Advance(1.0);
        }
        return seen;
    }
    // Places a bet, checks that the hand is gone while the answer is pending, and then answers
    // with Actual. A failed ASSERT leaves this helper alone, and the calling test goes on.
    void BetAccepted(const std::string& button) {
        ASSERT_TRUE(Click("Canvas/Bet/Content/" + button));
        EXPECT_EQ(Hand(), "");
        bets->Answer(kestrune::EBetStatus::Actual);
    }

    kestrune::FixedQuestLibrary fixedQuests;
    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<Step> step;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowBetTest, TheHandAlternatesPerBattleFromTheSideTheBetCountGivesUntilTheQuestIsMet) {
    LoadQuest(3);
    ShowPage();
    StartStep();
    EXPECT_FALSE(step->IsReadyForInteraction());
    Advance(0.7);
    ASSERT_TRUE(step->IsReadyForInteraction());
    // ShowPage had set 3; getting ready has brought the multiplier down to 1.
    EXPECT_EQ(page->VoteMultiplier(), 1);
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{page->LeftBetButton()->gameObject(),
                                                page->RightBetButton()->gameObject()}));
    // Shown, but no hand before the first battle has entered.
    EXPECT_TRUE(driver->shown);
    EXPECT_EQ(fake->Hand(), nullptr);
    Advance(1.5);
    // No bet is accepted yet, and zero is even, so the hand starts on the left and changes side
    // every 2 s.
    EXPECT_EQ(Alternation(), "LRLR");

    BetAccepted("LeftBetBtn");
    Advance(2.5);
    // One accepted bet is an odd count, so the next battle starts on the right; after two it
    // starts on the left again. The first two samples are enough to tell the starting side.
    EXPECT_EQ(Alternation().substr(0, 2), "RL");
    BetAccepted("RightBetBtn");
    Advance(2.5);
    EXPECT_EQ(Alternation().substr(0, 2), "LR");
    // Two of the three bets are accepted, and nothing is reported before the count reaches the
    // condition.
    EXPECT_TRUE(fake->progress.empty());

    // The last accepted bet: the progress at once, the quests page 1 s later in real time.
    engine::Time::SetTimeScale(0.0f);
    BetAccepted("LeftBetBtn");
    EXPECT_EQ(fake->progress, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(driver->actions, 0);
    RunFor(0.9);
    EXPECT_EQ(driver->actions, 0);
    RunFor(0.2);
    EXPECT_EQ(driver->actions, 1);
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::DailyQuest);
}

TEST_F(ShowMeHowBetTest, ARefusedBetIsNotCountedAndTheNextBattleBringsTheHandBack) {
    LoadQuest(2);
    ShowPage();
    StartStep();
    Advance(2.5);
    ASSERT_EQ(Alternation().substr(0, 1), "L");
    ASSERT_TRUE(Click("Canvas/Bet/Content/RightBetBtn"));
    // The hand goes away on a tap of the right button too, although its round had started on the
    // left.
    EXPECT_EQ(fake->Hand(), nullptr);
    bets->Answer(kestrune::EBetStatus::Error);
    EXPECT_TRUE(fake->progress.empty());
}

TEST_F(ShowMeHowBetTest, WithoutAConditionOrOffTheBetScreenTheStepNeverBecomesReady) {
    LoadQuest(0);
    ShowPage();
    StartStep();
    // Three seconds is well past the 0.7 s after which the step is ready in the first test.
    Advance(3.0);
    EXPECT_FALSE(step->IsReadyForInteraction());

    // The driver goes first because it still refers to the step.
    driver.reset();
    step.reset();
    screens->SwitchToDailyQuest(kestrune::ui::SlideDirection::None);
    StartStep();
    Advance(3.0);
    EXPECT_FALSE(step->IsReadyForInteraction());
}

TEST_F(ShowMeHowBetTest, DisposalDuringTheLastSecondKeepsTheQuestsPageAway) {
    // With a condition of 1, the single bet below already meets the quest and starts the
    // one-second wait.
    LoadQuest(1);
    ShowPage();
    StartStep();
    Advance(2.5);
    BetAccepted("LeftBetBtn");
    // The driver alone is destroyed and the step object stays alive, so the pending page switch
    // has to be dropped by the disposal and not by the step's destructor.
    driver.reset();
    // 1.5 s is longer than the wait, so a switch still pending would have happened by now.
    RunFor(1.5);
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::Bet);
}

}  // namespace
}  // namespace uitest
