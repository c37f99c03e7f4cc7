// The first-run betting step on the tutorial bet page: the hand's hint between the two bet
// buttons, the counted bets, expired battles, and the end after the second accepted bet.
#include "FirstRunSteps.h"

#include "ui/bets/BetScreenScene.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/LogSwitch.h"
#include "support/UiTestHelpers.h"
#include "ui/bets/BetScreenTutorial.h"
#include "ui/bets/IBetScreenTutorial.h"
#include "ui/buttons/PriceBtn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using firstrun::FirstRunStep;
using kestrune::TutorialObject;
using kestrune::ui::BetScreenTutorial;
using kestrune::ui::IBetScreenTutorial;
using Strings = std::vector<std::string>;

// The page's view of the tutorial, sharing the placed-bet count with the step's.
class PageTutorial final : public IBetScreenTutorial {
public:
    // Tells the page that the N-bets step is playing the whole time, whatever state the step under
    // test is in.
    std::optional<std::int32_t> PlayingStepTrigger() const override {
        return TutorialStepBetScreenMakeNBets;
    }
    std::int32_t GetPlacedBets() const override { return placedBets != nullptr ? *placedBets : 0; }
    void ShowNextStepByTriggerId() override {}
    std::int32_t GetTriggerIdByStepId(std::int32_t) const override { return 0; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }

    // Points at the count inside run's tutorial, so it may be read only while that run lives.
    // SwitchToPage sets it; until then null reads as zero bets.
    const std::int32_t* placedBets = nullptr;
    vornhald::Event<std::int32_t> stepCompleted;
};

class FirstRunBetStepTest : public BetScreenTest {
protected:
    void SetUp() override {
        BetScreenTest::SetUp();
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                // Only warnings are kept, because the empty-id test counts the controller's tagged
                // lines among them.
                if (type == engine::LogType::Warning) warnings.push_back(text);
            });
    }
    // The listener goes first, since its lambda captures this fixture. The step goes before the
    // base teardown, because it was built on the fixture's canvas, factory and screens manager.
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        run.reset();
        BetScreenTest::TearDown();
    }

    // Makes the page and switches to it; its show animation is still running.
    void SwitchToPage() {
        MakePage("BetScreenTutorial");
        tutorialPage = pageObject->GetComponent<BetScreenTutorial>();
        tutorialPage->Init(bets, energy, nullptr, player, pageTutorial);
        kestrune::FirstRunObjectServices services;
        services.screensManager = screens.get();
        run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, services);
        // Ties the page to the step's own counter, so a bet the step counts is seen by the page at
        // once. It has to follow the creation of run, which owns the counter.
        pageTutorial->placedBets = &run->tutorial.placedBets;
        screens->SwitchToBetTutorial(kestrune::ui::SlideDirection::None);
    }
    // Ready, shown and tracking.
    void StartStep() {
        SwitchToPage();
        run->Load(TutorialObject::BetScreenTutorialNBet);
        // Half a second outlasts the page's show animation, and the step becomes ready only when
        // that has ended. Show comes after readiness, as in every test here that calls it.
        Advance(0.5);
        ASSERT_TRUE(run->IsReady());
        run->Show();
    }
    // Answers the tutorial battles request with `ids`, then the battle request of the first
    // shown, and lets its entrance end.
    void AnswerBattles(const Strings& ids) {
        ASSERT_FALSE(bets->tutorialAnswers.empty());
        // The battles answer is called but left in the list, unlike the battle answers that
        // AnswerInfo takes off.
        bets->tutorialAnswers.back()(ids);
        AnswerInfo();
    }
    // Answers the last battle request and runs until a frame after the battle has entered.
    void AnswerInfo() {
        ASSERT_FALSE(bets->infoAnswers.empty());
        const kestrune::ResponseBattle battle = Battle(bets->infoRequests.back());
        // The answer is copied out and popped before it is called. If the page asks for another
        // battle from inside the call, popping afterwards would drop the new request instead of
        // this one.
        auto answer = bets->infoAnswers.back();
        bets->infoAnswers.pop_back();
        bool entered = false;
        auto subscription = tutorialPage->OnShowBattle.Subscribe([&entered] { entered = true; });
        answer(battle);
        // Runs at most 100 frames of 0.05 s, 5 s in all, and stops on the frame that raises
        // OnShowBattle. A battle that never enters fails the assertion below instead of hanging
        // the test.
        for (int frame = 0; frame < 100 && !entered; ++frame) Advance(0.05);
        ASSERT_TRUE(entered);
        Advance(0.05);
    }
    void Vote(const char* button) {
        EXPECT_TRUE(Click("Canvas/BetScreenTutorial/Content/" + std::string(button)));
    }
    // Where the hand stands: "left", "right", "none" or "elsewhere".
    std::string HandOn() {
        // Compares centres on screen, with less than one unit of difference allowed on each axis,
        // so it doesn't matter which parent the hand hangs from. No hand at all gives "none",
        // which the tests use to check that a hint was removed.
        kestrune::TutorialHand* hand = run->Hand();
        if (hand == nullptr) return "none";
        const engine::Vector2 at = testsupport::ScreenCenterOf(*hand->Frame()->gameObject());
        const auto near = [&at](const engine::Component* button) {
            const engine::Vector2 centre = testsupport::ScreenCenterOf(*button->gameObject());
            return std::abs(centre.x - at.x) < 1.0f && std::abs(centre.y - at.y) < 1.0f;
        };
        if (near(page->LeftBetButton())) return "left";
        if (near(page->RightBetButton())) return "right";
        return "elsewhere";
    }

    std::shared_ptr<PageTutorial> pageTutorial = std::make_shared<PageTutorial>();
    BetScreenTutorial* tutorialPage = nullptr;
    std::unique_ptr<FirstRunStep> run;
    std::vector<std::string> warnings;
    engine::Log::Handle logListener{};
};

TEST_F(FirstRunBetStepTest, TheStepWaitsForThePageAndStopsItsTimer) {
    // The page exists but the manager has not switched to it, which is what keeps the step from
    // getting ready.
    MakePage("BetScreenTutorial");
    kestrune::FirstRunObjectServices services;
    services.screensManager = screens.get();
    run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, services);
    // Not the current page: never ready.
    run->Load(TutorialObject::BetScreenTutorialNBet);
    EXPECT_FALSE(run->IsReady());
    // Drops the step bound to the first page before SwitchToPage makes a second page and a new
    // step.
    run.reset();

    SwitchToPage();
    run->Load(TutorialObject::BetScreenTutorialNBet);
    EXPECT_FALSE(run->IsReady());
    Advance(0.5);
    ASSERT_TRUE(run->IsReady());
    EXPECT_EQ(run->readyEvents, 1);
    // The expected holes are the screen masks followed by the bet button masks; the comparison
    // depends on that order.
    Strings masks;
    for (const auto& image : tutorialPage->TutorialMaskScreens())
        masks.push_back(image->gameObject()->name());
    for (const auto& image : tutorialPage->TutorialMaskBetsButton())
        masks.push_back(image->gameObject()->name());
    EXPECT_EQ(run->HoleNames(), masks);
    EXPECT_EQ(run->UsableNames(), (Strings{page->LeftBetButton()->gameObject()->name(),
                                           page->RightBetButton()->gameObject()->name()}));

    // The page shown already: ready inside the load.
    run->Dispose();
    run->readyEvents = 0;
    run->Load(TutorialObject::BetScreenTutorialNBet);
    EXPECT_TRUE(run->IsReady());
    run->Show();
    // No battle yet: no hand.
    EXPECT_EQ(HandOn(), "none");
    // Show ran before any battle was there, so here the hand has to come from the battle's
    // entrance and not from Show.
    AnswerBattles({"A", "B"});
    EXPECT_EQ(HandOn(), "left");
}

TEST_F(FirstRunBetStepTest, ReadyStopsTheBetTimerAndShowGivesAFullMinute) {
    SwitchToPage();
    Advance(0.5);
    AnswerBattles({"A", "B"});
    // The battle is on screen and its timer has been running, so this text is the value at which
    // loading must freeze it.
    const std::string before = TextAt("Timer/Text");
    run->Load(TutorialObject::BetScreenTutorialNBet);
    ASSERT_TRUE(run->IsReady());
    // Five seconds would move a running timer by five, so an unchanged text proves that it stands
    // still between ready and Show.
    Advance(5.0);
    EXPECT_EQ(TextAt("Timer/Text"), before);
    run->Show();
    EXPECT_EQ(TextAt("Timer/Text"), "01:00");
    // Show restarted the clock at 01:00, and three seconds later it must read 00:57, so it is
    // running again and not just reset.
    Advance(3.0);
    EXPECT_EQ(TextAt("Timer/Text"), "00:57");
}

TEST_F(FirstRunBetStepTest, TheHandAlternatesAndTheSecondAcceptedBetEndsTheStep) {
    StartStep();
    AnswerBattles({"A", "B", "C"});
    // First battle, no bet yet: left at 0 s, right at 2 s, left again at 4 s.
    EXPECT_EQ(HandOn(), "left");
    Advance(2.0);
    EXPECT_EQ(HandOn(), "right");
    Advance(2.0);
    EXPECT_EQ(HandOn(), "left");

    Vote("LeftBetBtn");
    // The bet is counted first and its battle reported second. The bubbles and the hand go away
    // with the bet, but one bet of two doesn't finish the step.
    EXPECT_EQ(run->tutorial.calls, (Strings{"placed 1", "first bet A"}));
    EXPECT_EQ(run->tools.bubblesHidden, 1);
    EXPECT_EQ(HandOn(), "none");
    EXPECT_EQ(run->finished, 0);
    // Gives the page time to leave battle A and ask for B; AnswerInfo fails if no request is
    // waiting.
    Advance(1.7);
    AnswerInfo();
    // After one bet the next battle's hint starts on the right.
    EXPECT_EQ(HandOn(), "right");

    Vote("RightBetBtn");
    EXPECT_EQ(run->finished, 1);
    // A "first bet" call is recorded for B too, yet firstBetId stays at A. The bubbles were hidden
    // by the first bet and are not hidden a second time.
    EXPECT_EQ(run->tutorial.calls, (Strings{"placed 1", "first bet A", "placed 2", "first bet B"}));
    EXPECT_EQ(run->tutorial.firstBetId, "A");
    EXPECT_EQ(run->tools.bubblesHidden, 1);
    EXPECT_EQ(HandOn(), "none");
    // Both voted battles have left the queue of A, B and C.
    EXPECT_EQ(tutorialPage->TutorialBetBattleIds(), Strings{"C"});
    run->Dispose();
    // Three seconds is longer than the two-second change of side, so a hint still running after
    // Dispose would show its hand again.
    Advance(3.0);
    EXPECT_EQ(HandOn(), "none");
}

TEST_F(FirstRunBetStepTest, AnExpiredBattleLeavesTheQueueAndTheNextBringsTheHandBack) {
    StartStep();
    AnswerBattles({"A", "B"});
    // Lets the full minute run out without a vote. A leaves the queue, but nothing is counted or
    // reported to the tutorial.
    Advance(60.0);
    EXPECT_EQ(tutorialPage->TutorialBetBattleIds(), Strings{"B"});
    EXPECT_TRUE(run->tutorial.calls.empty());
    Advance(2.6);
    AnswerInfo();
    EXPECT_EQ(tutorialPage->CurrentShowTutorialBetBattleId(), "B");
    // The side follows the number of bets, not of battles: this is the second battle, but with no
    // bet placed the hint still starts on the left.
    EXPECT_EQ(HandOn(), "left");
    EXPECT_EQ(run->finished, 0);
}

TEST_F(FirstRunBetStepTest, AnEmptyBattleIdIsLoggedAndStillCounted) {
    StartStep();
    // Raises the page's events directly with an empty id. The bet still counts, but no "first bet"
    // call follows it; the expired timer adds no call at all.
    tutorialPage->OnTrueBet.Raise("");
    tutorialPage->TimerIsFinished.Raise("");
    EXPECT_EQ(run->tutorial.calls, Strings{"placed 1"});
    int logged = 0;
    for (const std::string& line : warnings) {
        if (line.find("[BetScreenTutorialMake3BetsController]") != std::string::npos) ++logged;
    }
    // One tagged warning is expected from each of the two raises, passed through FacadeLines to
    // get the number of lines.
    EXPECT_EQ(logged, testsupport::FacadeLines(2));
}

}  // namespace
}  // namespace uitest
