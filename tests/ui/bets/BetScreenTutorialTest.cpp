/*
 * Tests the tutorial variant of the bet page, which works through a queue of battle ids instead of
 * fetching battles one by one. Opening the page requests the ids, their answer leads to an info
 * request for the front one, and the battle is shown once that is answered too; AnswerBattles and
 * AnswerInfo play these server steps. A fake tutorial supplies the step being played and the bets
 * placed, and counts how often the page moves the tutorial on. Tests set its fields before the
 * page reads them, in several cases before opening.
 */
#include "BetScreenScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "ui/bets/BetScreenTutorial.h"
#include "ui/bets/IBetScreenTutorial.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::BetScreenTutorial;
using kestrune::ui::IBetScreenTutorial;

// Holds plain values that a test sets by hand. Nothing here changes them in response to the page,
// so placedBets stays as it is however many votes are clicked.
class FakeTutorial : public IBetScreenTutorial {
public:
    std::optional<std::int32_t> PlayingStepTrigger() const override { return playing; }
    std::int32_t GetPlacedBets() const override { return placedBets; }
    void ShowNextStepByTriggerId() override { ++nextSteps; }
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override {
        const auto found = triggers.find(stepId);
        // A step without an entry gives trigger 0, so a test lists only the steps it needs.
        return found != triggers.end() ? found->second : 0;
    }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }

    std::optional<std::int32_t> playing;
    std::map<std::int32_t, std::int32_t> triggers;
    std::int32_t placedBets = 0;
    int nextSteps = 0;
    vornhald::Event<std::int32_t> stepCompleted;
};

class BetScreenTutorialTest : public BetScreenTest {
protected:
    void SetUp() override {
        BetScreenTest::SetUp();
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the rest is taken down.
        // Errors logged during the base TearDown are therefore not collected.
        engine::Log::RemoveListener(logListener);
        BetScreenTest::TearDown();
    }
    void OpenTutorial() {
        MakePage("BetScreenTutorial");
        tutorialPage = pageObject->GetComponent<BetScreenTutorial>();
        // MakePage has already run the base Init; this second one adds the tutorial. Both must
        // precede LoadAndShow, because loading already sends the request for the tutorial battles.
        tutorialPage->Init(bets, energy, nullptr, player, tutorial);
        LoadAndShow();
    }
    // Answers the tutorial battles request with `ids`, then the battle request of the first
    // shown, and lets its entrance end.
    void AnswerBattles(const std::vector<std::string>& ids) {
        ASSERT_FALSE(bets->tutorialAnswers.empty());
        bets->tutorialAnswers.back()(ids);
        AnswerInfo();
    }
    void AnswerInfo() {
        ASSERT_FALSE(bets->infoAnswers.empty());
        // The id comes from the newest request and the callback from the newest answer, which
        // belong together as long as one info request is open at a time.
        const kestrune::ResponseBattle battle = Battle(bets->infoRequests.back());
        auto answer = bets->infoAnswers.back();
        // Removed before it is called: the callback may request another battle, and popping
        // afterwards would throw away that new answer instead of this one.
        bets->infoAnswers.pop_back();
        answer(battle);
        Advance(2.1);
    }
    void Vote(const char* button) {
        EXPECT_TRUE(Click("Canvas/BetScreenTutorial/Content/" + std::string(button)));
    }
    std::vector<std::string> SubTutorialTypes() const {
        std::vector<std::string> types;
        for (const auto& [name, context] : events) {
            (void)name;
            // Sub-tutorial events are told apart by having a counter and a type that contains
            // "_bet"; other logged events fail one of the two tests. An entry reads like
            // "first_bet:1".
            if (context.contains("counter") &&
                context.value("type", "").find("_bet") != std::string::npos) {
                types.push_back(context.value("type", "") + ":" +
                                std::to_string(context.value("counter", 0)));
            }
        }
        return types;
    }

    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    BetScreenTutorial* tutorialPage = nullptr;
    engine::Log::Handle logListener{};
    std::vector<std::string> errors;
};

TEST_F(BetScreenTutorialTest, BattlesAlreadyBetOnMoveToTheEndOfTheQueue) {
    struct Case {
        int placedBets;
        std::vector<std::string> queue;
    };
    // The queue is rotated by placedBets modulo its length. One bet moves A to the end, three
    // bring the order back to the start, and five leave a remainder of 2, so C comes first.
    for (const Case& c : {Case{0, {"A", "B", "C"}}, Case{1, {"B", "C", "A"}},
                          Case{3, {"A", "B", "C"}}, Case{5, {"C", "A", "B"}}}) {
        SCOPED_TRACE(c.placedBets);
        tutorial->placedBets = c.placedBets;
        // The fake controller is shared by the passes of the loop, so its records are cleared for
        // the exact counts below to hold for each new page.
        bets->infoRequests.clear();
        OpenTutorial();
        ASSERT_EQ(bets->tutorialRequests.size(), 1u);
        ASSERT_EQ(bets->tutorialRequests[0].size(), 3u);
        EXPECT_EQ(bets->tutorialRequests[0][1].arenaId, 2);
        EXPECT_EQ(bets->tutorialRequests[0][1].arenaQuestionIndex, 1);
        bets->tutorialAnswers.back()({"A", "B", "C"});
        EXPECT_EQ(tutorialPage->TutorialBetBattleIds(), c.queue);
        // Only the battle at the front is asked for; the others wait until their turn.
        EXPECT_EQ(bets->infoRequests, (std::vector<std::string>{c.queue.front()}));
        bets->tutorialRequests.clear();
        bets->tutorialAnswers.clear();
        page->Hide(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }
}

TEST_F(BetScreenTutorialTest, WithoutTutorialArenasItLogsAndShowsNothing) {
    // Replaces the settings from SetUp before the page opens, this time without the tutorial
    // arenas.
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{"timeForBet":30}}})"));
    OpenTutorial();
    EXPECT_TRUE(bets->tutorialRequests.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ControlLibrary.Instance.Client.tutorialBetsArenaSettings is empty"),
              std::string::npos);
    EXPECT_FALSE(ActiveAt("Content"));
}

TEST_F(BetScreenTutorialTest, TheFirstBattleGetsAMinuteAndMovesTheTutorialOn) {
    OpenTutorial();
    int shown = 0;
    auto subscription = tutorialPage->OnShowBattle.Subscribe([&shown] { ++shown; });
    int baseShown = 0;
    auto baseSubscription = page->OnShowBattleEvent.Subscribe([&baseShown] { ++baseShown; });
    AnswerBattles({"A", "B"});
    EXPECT_EQ(shown, 1);
    // The tutorial page raises its own OnShowBattle in place of the base event, so listeners of
    // the base page hear nothing.
    EXPECT_EQ(baseShown, 0);
    EXPECT_EQ(tutorial->nextSteps, 1);
    // Sixty seconds, although timeForBet is 30 and the battle itself has 300 left.
    EXPECT_EQ(TextAt("Timer/Text"), "01:00");
    EXPECT_FALSE(ActiveAt("Content/LeftItem/LookBtn"));
    EXPECT_FALSE(ActiveAt("SkipBtn"));
    EXPECT_EQ(TextAt("Content/LeftBetBtn/Graphic/Text"), "screen.bet.betBtn");
    EXPECT_TRUE(tutorialPage->MultiplyButton()->IsLocked());
    EXPECT_FALSE(page->CanGoBack());

    // The betting step stops the timer when it takes over and gives a full minute again.
    tutorialPage->StopTimer();
    // The five seconds pass while the timer is stopped and are not taken off later: after three
    // more running seconds it shows 57, not 52.
    Advance(5.0);
    EXPECT_EQ(TextAt("Timer/Text"), "01:00");
    Advance(0.0);
    tutorialPage->ContinueTimer();
    Advance(3.0);
    EXPECT_EQ(TextAt("Timer/Text"), "00:57");
}

TEST_F(BetScreenTutorialTest, ABetIsReportedAtOnceAndTheNextBattleFollowsTheAttack) {
    tutorial->playing = IBetScreenTutorial::TutorialStepBetScreenMakeNBets;
    OpenTutorial();
    std::vector<std::string> trueBets;
    auto subscription = tutorialPage->OnTrueBet.Subscribe([&](const std::string& id) {
        trueBets.push_back(id);
        // As the betting step does.
        tutorialPage->RemoveTutorBattleId(id);
    });
    int baseTrueBets = 0;
    auto baseSubscription = page->OnTrueBetEvent.Subscribe([&baseTrueBets] { ++baseTrueBets; });
    AnswerBattles({"A", "B"});

    Vote("LeftBetBtn");
    // No time has passed since the click, so the bet is reported inside it. The handler has
    // already taken A off the queue, yet A stays the current battle until its cards have left.
    EXPECT_EQ(trueBets, (std::vector<std::string>{"A"}));
    EXPECT_EQ(baseTrueBets, 0);
    ASSERT_EQ(bets->bets.size(), 1u);
    EXPECT_EQ(bets->bets[0].battleId, "A");
    EXPECT_EQ(bets->bets[0].characterId, "A-L");
    EXPECT_FALSE(bets->bets[0].complete);
    EXPECT_EQ(tutorialPage->CurrentShowTutorialBetBattleId(), "A");
    // Long enough for the voted cards to leave; only then is the next battle requested.
    Advance(1.7);
    EXPECT_EQ(bets->infoRequests, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(tutorialPage->CurrentShowTutorialBetBattleId(), "B");
    AnswerInfo();

    // The third tutorial bet completes the step; the queue ran empty and is asked for again.
    tutorial->placedBets = 2;
    // With two bets placed before it this is the third, which sets the complete flag. Removing B
    // empties the queue, and the request for new ids goes out at once, without waiting for the
    // cards.
    Vote("RightBetBtn");
    ASSERT_EQ(bets->bets.size(), 2u);
    EXPECT_TRUE(bets->bets[1].complete);
    EXPECT_EQ(bets->tutorialRequests.size(), 2u);
    bets->tutorialAnswers.back()({"C"});
    // The new ids came while the cards were still leaving, so C is requested only after that.
    Advance(1.7);
    EXPECT_EQ(bets->infoRequests.back(), "C");
}

TEST_F(BetScreenTutorialTest, NewBattlesArrivingAfterTheCardsLeftAreShown) {
    tutorial->playing = IBetScreenTutorial::TutorialStepBetScreenMakeNBets;
    OpenTutorial();
    auto subscription = tutorialPage->OnTrueBet.Subscribe(
        [this](const std::string& id) { tutorialPage->RemoveTutorBattleId(id); });
    AnswerBattles({"A"});
    Vote("LeftBetBtn");
    ASSERT_EQ(bets->tutorialRequests.size(), 2u);
    Advance(1.7);
    // The cards have gone and the queue is empty, so there is no current battle and no info
    // request until ids arrive.
    EXPECT_EQ(tutorialPage->CurrentShowTutorialBetBattleId(), "");
    EXPECT_EQ(bets->infoRequests, (std::vector<std::string>{"A"}));
    bets->tutorialAnswers.back()({"B", "C"});
    // With no cards left to wait for, the answer itself leads to the request for B, without a
    // frame in between.
    EXPECT_EQ(bets->infoRequests, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(tutorialPage->CurrentShowTutorialBetBattleId(), "B");
}

TEST_F(BetScreenTutorialTest, OnlyTheFirstThreeBetsLogTheirSubTutorialEvent) {
    OpenTutorial();
    // Each of the four votes below is followed by the answer for a further battle, so five ids
    // cover the run.
    AnswerBattles({"A", "B", "C", "D", "E"});
    const char* buttons[] = {"LeftBetBtn", "RightBetBtn", "RightBetBtn", "LeftBetBtn"};
    for (const char* button : buttons) {
        Vote(button);
        Advance(1.7);
        AnswerInfo();
    }
    // The counter follows the side voted for, 1 for the left button and 2 for the right. The
    // fourth vote adds no entry. As the fake's placedBets stays 0, the order of the names does not
    // come from there.
    EXPECT_EQ(SubTutorialTypes(),
              (std::vector<std::string>{"first_bet:1", "second_bet:2", "third_bet:2"}));
}

TEST_F(BetScreenTutorialTest, ARunOutTimerIsReportedBeforeTheCardsHide) {
    OpenTutorial();
    std::vector<std::string> finished;
    auto subscription = tutorialPage->TimerIsFinished.Subscribe([&](const std::string& id) {
        finished.push_back(id);
        // Checked inside the handler, since the cards are gone later. The comparison of the
        // finished ids below makes sure that the handler ran at all.
        EXPECT_TRUE(ActiveAt("Content/LeftItem"));
        tutorialPage->RemoveTutorBattleId(id);
    });
    AnswerBattles({"A", "B"});
    Advance(60.0);
    EXPECT_EQ(finished, (std::vector<std::string>{"A"}));
    // Still only the request for A: unlike the report, the next request waits for the cards to
    // hide.
    EXPECT_EQ(bets->infoRequests.size(), 1u);
    Advance(2.6);
    EXPECT_EQ(bets->infoRequests, (std::vector<std::string>{"A", "B"}));
}

TEST_F(BetScreenTutorialTest, AfterTheBettingStepCompletesTheNextBattleMovesTheTutorialOn) {
    // Completed steps are reported by step id, and the page turns the id into a trigger through
    // this map: 3 stands for the betting step and 4 for the first-win step.
    tutorial->triggers = {{3, IBetScreenTutorial::TutorialStepBetScreenMakeNBets},
                          {4, IBetScreenTutorial::TutorialStepShowFirstBetWinEvent}};
    OpenTutorial();
    AnswerBattles({"A", "B", "C", "D"});
    EXPECT_EQ(tutorial->nextSteps, 1);
    auto nextBattle = [this](const char* button) {
        Vote(button);
        Advance(1.7);
        AnswerInfo();
    };
    nextBattle("LeftBetBtn");
    // A further battle alone does not move the tutorial on; it takes the completed betting step
    // first.
    EXPECT_EQ(tutorial->nextSteps, 1);
    tutorial->stepCompleted.Raise(3);
    nextBattle("LeftBetBtn");
    EXPECT_EQ(tutorial->nextSteps, 2);
    // Once the first-bet-win step is done the page stops listening.
    tutorial->stepCompleted.Raise(4);
    // Raised after step 4 on purpose: the same event led to a further step above, so a page that
    // still listened would bring the count to 3.
    tutorial->stepCompleted.Raise(3);
    nextBattle("RightBetBtn");
    EXPECT_EQ(tutorial->nextSteps, 2);
}

TEST_F(BetScreenTutorialTest, WithoutEnergyTheTutorialBetOpensTheEnergyPurchase) {
    // The refusal comes from this flag alone; the energy from SetUp is left as it was.
    bets->tutorialBetAccepted = false;
    OpenTutorial();
    AnswerBattles({"A"});
    Vote("LeftBetBtn");
    Settle();
    EXPECT_NE(Shown("EnergyBuy"), nullptr);
    // A refused bet does not count as a vote, so the page stays on battle A and asks for no other.
    EXPECT_EQ(bets->infoRequests.size(), 1u);
}

}  // namespace
}  // namespace uitest
