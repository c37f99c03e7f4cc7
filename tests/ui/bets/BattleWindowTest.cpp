/*
 * Drives a BattleWindow through its matchmaking, battle and result states, with the tests playing
 * the part of the server. A test first sets the card's stamps through Searching or Fighting and
 * then calls Open, since the opening state follows from those stamps. After that it raises
 * battleInfo or eventGet on the fake game, or answers the window's own request, and reads texts
 * and active flags by path below the window. The clock stands still for the whole test, while
 * frame time still runs through RunFrames and RunFor. Tutorial mode, chosen in Open, delays
 * closing and the result, and logs its own events.
 */
#include "BetsWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/ui/Button.h"
#include "server/game/TimeUtil.h"
#include "ui/bets/BattleWindow.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/BetResultWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ResponseBattle;
using kestrune::ResponseChar;
using kestrune::ResponseEvent;
using kestrune::ui::BattleWindow;
using State = BattleWindow::State;

std::int32_t Now() { return kestrune::TimeUtil::GetCachedServerTime(); }

class BattleWindowTest : public BetsWindowsTest {
protected:
    void SetUp() override {
        BetsWindowsTest::SetUp();
        // The timers are read a frame after their stamps are set: "now" must not move between.
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{1'700'000'000}}));
        // A loopback host keeps picture loads of the test cards from leaving the machine.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        // The card counts as in battle from the start, so the stamps alone decide between
        // matchmaking and battle. The tutorial tests rely on this state too.
        Card(0).State = ECharState::Battle;
        Local().SelectedArenaId = 4;
    }
    void TearDown() override {
        BetsWindowsTest::TearDown();
        // The clock source is shared by the whole process, so without the reset later tests would
        // run with the frozen time. It comes last so that the base teardown still sees the same
        // clock.
        engine::SystemClock::Reset();
    }
    // Returns a reference, so that Searching, Fighting and the arena test write to the entry held
    // by `characters`, which Open hands to the window.
    kestrune::CharactersLocalData::Character& Local() {
        return *characters->GetLocalCharacter("c-1", true);
    }
    // The card searching for an opponent since `seconds`.
    void Searching(std::int32_t seconds) { Local().BattleSearchStartTime = Now() - seconds; }
    // The card fighting for `seconds` more.
    void Fighting(std::int32_t seconds) {
        // A zero start stamp means that no search is running; without it a search set earlier in
        // the test would keep the window in matchmaking.
        Local().BattleSearchStartTime = 0;
        // Negative seconds put the end into the past, which the timer test uses for a battle that
        // is already over.
        Card(0).StateCompleteStamp = Now() + seconds;
    }
    // PreloadTutorial has to come between Preload and Load, so that loading already knows the
    // mode. `window` then points at the newest window, and a test that opens a second one closes
    // the first before.
    BattleWindow* Open(bool tutorialMode = false) {
        window = MakeWindow<BattleWindow>(BattleWindow::TemplateName);
        window->Preload("c-1", game, characters.get(), uiFactory, nullptr);
        if (tutorialMode) window->PreloadTutorial(&tutorial);
        window->Load();
        window->Show(nullptr);
        Settle();
        return window;
    }
    // The battle has the player's card first and the opponent second. The id decides whether the
    // window accepts it: it must equal the card's BattleId.
    static ResponseBattle Info(const std::string& id) {
        ResponseBattle battle;
        battle.id = id;
        ResponseChar own;
        own.id = "c-1";
        own.age = 7;
        ResponseChar opponent;
        opponent.id = "x-9";
        opponent.age = 12;
        opponent.currentGeneration.image = "cards/x9.ktx2";
        battle.cards = std::vector<ResponseChar>{own, opponent};
        return battle;
    }
    // The event names its battle through targetId, not through its own id, which stays "e-1" so
    // that tests can recognise the event once it is passed on.
    static ResponseEvent Result(const std::string& targetId) {
        ResponseEvent e;
        e.id = "e-1";
        e.type = 3;
        e.targetId = targetId;
        ResponseChar own;
        own.id = "c-1";
        own.currentGeneration.image = "cards/c1.ktx2";
        ResponseChar opponent;
        opponent.id = "x-9";
        opponent.currentGeneration.image = "cards/x9.ktx2";
        e.cards = std::vector<ResponseChar>{own, opponent};
        e.winner = "c-1";
        return e;
    }
    std::string At(const std::string& below) const { return TextOf(window->gameObject(), below); }
    bool Active(const std::string& below) const { return ActiveAt(window->gameObject(), below); }
    // Invokes the click handler directly, without pointer input. This is a different way out than
    // GoBack: in the result state the tap leads on to the result window, while the back key just
    // closes.
    void TapClose() { window->CloseButtonWindow()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke(); }
    // The qualified call is needed because this method hides the base method of the same name.
    bool Shown() const { return GeneralWindowsTest::Shown(BattleWindow::TemplateName) != nullptr; }

    BattleWindow* window = nullptr;
};

TEST_F(BattleWindowTest, TheTimersShowMinutesAndSecondsOfTheHour) {
    struct Case {
        const char* name;
        bool searching;
        std::int32_t seconds;
        const char* timer;
        const char* text;
    };
    // 75 s is 1 min 15 s, hence 01:15. 3675 s is one hour more, and the hour is dropped, so the
    // text is again 01:15. An end 30 s ago is held at 00:00 and does not go negative, and the
    // window stays in the battle state.
    for (const Case& c : {Case{"searching 75 s", true, 75, "Matchmaking/Timer", "01:15"},
                          Case{"searching over an hour", true, 3675, "Matchmaking/Timer", "01:15"},
                          Case{"fighting 90 s more", false, 90, "Battle/Timer/Text", "01:30"},
                          Case{"the end has passed", false, -30, "Battle/Timer/Text", "00:00"}}) {
        SCOPED_TRACE(c.name);
        if (c.searching) {
            Searching(c.seconds);
        } else {
            Fighting(c.seconds);
        }
        Open();
        RunFrames(1);
        EXPECT_EQ(window->CurrentState(), c.searching ? State::Matchmaking : State::Battle);
        EXPECT_EQ(At(c.timer), c.text);
        // Closes the window so that the next case opens a new one with its own stamps.
        window->GoBack();
        Settle();
    }
}

TEST_F(BattleWindowTest, MatchmakingHidesTheOpponentAndAsksNothing) {
    Searching(10);
    Open();
    EXPECT_TRUE(Active("Matchmaking"));
    EXPECT_FALSE(Active("Battle"));
    EXPECT_FALSE(Active("Result"));
    EXPECT_TRUE(Active("RightItem/Unknown"));
    EXPECT_FALSE(Active("RightItem/Image"));
    EXPECT_FALSE(Active("RightItem/LookBtn"));
    EXPECT_EQ(At("Matchmaking/Title"), "windows.battle.matchmakingTitle");
    // No battle has arrived yet, so this age comes from the player's own card data and not from
    // Info.
    EXPECT_EQ(At("LeftItem/Age"), "shared.age 7");
    EXPECT_EQ(At("CloseTap"), "windows.tapText");
    // While the search runs there is no battle to ask about; the request is made when a card opens
    // with its search ended.
    EXPECT_TRUE(game->infoRequests.empty());
    EXPECT_TRUE(window->IsReadyForInteraction);
}

TEST_F(BattleWindowTest, TheBattleInformationOfTheCardsBattleShowsTheOpponentAndTheBattle) {
    Searching(10);
    Open();
    Card(0).BattleId = "b-1";
    // Battle information for another battle must be ignored, leaving both the state and the empty
    // opponent as they were.
    game->battleInfo.Raise(Info("other"));
    EXPECT_EQ(window->CurrentState(), State::Matchmaking);
    EXPECT_TRUE(window->RightCharacter().id.empty());

    // The window was opened during the search. Clearing the search stamp and then raising the
    // matching information moves it to the battle without reopening it.
    Fighting(60);
    game->battleInfo.Raise(Info("b-1"));
    EXPECT_EQ(window->CurrentState(), State::Battle);
    EXPECT_EQ(window->RightCharacter().id, "x-9");
    EXPECT_EQ(At("RightItem/Age"), "shared.age 12");
    EXPECT_TRUE(Active("Battle"));
    EXPECT_FALSE(Active("Matchmaking"));
    EXPECT_TRUE(Active("RightItem/Image"));
    EXPECT_TRUE(Active("RightItem/LookBtn"));
    EXPECT_EQ(At("Battle/Title"), "windows.battle.battleTitle");
}

TEST_F(BattleWindowTest, ACardWhoseSearchHasEndedAsksForTheBattleOnce) {
    Fighting(60);
    Open();
    // Comparing the whole list also proves that the request was sent once and not repeated.
    EXPECT_EQ(game->infoRequests, std::vector<std::string>{"b-1"});
    game->Answer(Info("b-1"));
    EXPECT_EQ(window->RightCharacter().id, "x-9");
}

TEST_F(BattleWindowTest, TheResultEventTurnsTheCloseButtonIntoTheWayToTheResult) {
    Fighting(60);
    Open();
    // Declared before the subscription, so it is destroyed after it and the handler's reference
    // stays valid.
    std::vector<std::string> results;
    auto subscription = window->OnShowResultStateEvent.Subscribe(
        [&](const ResponseEvent& e) { results.push_back(e.id); });
    // Before any battle information the battle is not known.
    game->eventGet.Raise(Result("b-1"));
    EXPECT_EQ(window->CurrentState(), State::Battle);

    game->Answer(Info("b-1"));
    // The battle is known by now, but a result for a different battle still changes nothing.
    game->eventGet.Raise(Result("b-2"));
    EXPECT_EQ(window->CurrentState(), State::Battle);
    game->eventGet.Raise(Result("b-1"));
    EXPECT_EQ(window->CurrentState(), State::Result);
    EXPECT_TRUE(window->IsUpdateResultStateEvent);
    // One entry after three raised events: the early one and the one for "b-2" were not passed on.
    EXPECT_EQ(results, std::vector<std::string>{"e-1"});
    EXPECT_TRUE(Active("Result"));
    EXPECT_FALSE(Active("Battle"));
    EXPECT_EQ(At("Result/Title"), "windows.battle.resultTitle");
    EXPECT_EQ(At("CloseTap"), "windows.battle.tapToResults");

    // The timers have stopped.
    Card(0).StateCompleteStamp = Now() + 600;
    RunFrames(1);
    // The new stamp lies 600 s ahead, so a timer that was still running would show 10:00 after
    // this frame.
    EXPECT_NE(At("Battle/Timer/Text"), "10:00");

    TapClose();
    RunFrames(1);
    Settle();
    EXPECT_FALSE(Shown());
    auto* result = ShownWindow<kestrune::ui::BetResultWindow>(kestrune::ui::BetResultWindow::TemplateName);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->OpenFrom(), "battle_result");
}

TEST_F(BattleWindowTest, InTheResultStateTheBackKeyOnlyClosesTheWindow) {
    Fighting(60);
    Open();
    game->Answer(Info("b-1"));
    game->eventGet.Raise(Result("b-1"));
    // Same state as in the test before, but left by the back key: the window goes away and no
    // result window follows.
    window->GoBack();
    RunFrames(1);
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GeneralWindowsTest::Shown(kestrune::ui::BetResultWindow::TemplateName), nullptr);
}

TEST_F(BattleWindowTest, ADownwardSwipeDoesNotCloseTheWindow) {
    Searching(5);
    Open();
    window->OnSwipe(kestrune::ui::Swipe::Down);
    // Gives a closing animation time to finish, so that a window still shown afterwards really
    // ignored the swipe.
    Settle();
    EXPECT_TRUE(Shown());
}

TEST_F(BattleWindowTest, TheArenaBlockShowsTheSelectedArenaOrLogsAMissingOne) {
    Searching(5);
    Open();
    EXPECT_TRUE(Active("Arena"));
    EXPECT_EQ(At("Arena/Title"), "Ring");
    window->GoBack();
    Settle();

    // The id is changed while no window is open, because the second Open has to read it afresh.
    // With -1 the block is hidden and the error names both the card and the id.
    Local().SelectedArenaId = -1;
    Open();
    EXPECT_FALSE(Active("Arena"));
    EXPECT_TRUE(LoggedError("_character.id : c-1 _character.SelectedArenaId = -1 ArenaId no correct"));
}

TEST_F(BattleWindowTest, InTutorialModeTheCloseButtonWaitsForTheSearchToEnd) {
    Searching(5);
    Open(true);
    EXPECT_FALSE(Active("LeftItem/LookBtn"));
    // During the search the tap is swallowed: the window stays and no event is logged.
    TapClose();
    Settle();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(EventsNamed("SubTutorialEvent").empty());

    Fighting(60);
    game->battleInfo.Raise(Info("b-1"));
    // Outside the tutorial this button appears with the opponent; here it stays hidden even though
    // the opponent is known.
    EXPECT_FALSE(Active("RightItem/LookBtn"));
    TapClose();
    Settle();
    EXPECT_FALSE(Shown());
    const std::vector<json::Value> logged = EventsNamed("SubTutorialEvent");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["type"].get<std::string>(), "close_battle_window");
    // The close killed the delayed hold event.
    RunFor(6.0);
    EXPECT_EQ(EventsNamed("SubTutorialEvent").size(), 1u);
}

TEST_F(BattleWindowTest, InTutorialModeTheHoldEventFollowsTheBattleStateAfterFiveSeconds) {
    Fighting(60);
    Open(true);
    // The two runs bracket the delay: nothing after 4 s, the event after 5.5 s. The frozen clock
    // does not matter here, as the delay counts frame time.
    RunFor(4.0);
    EXPECT_TRUE(EventsNamed("SubTutorialEvent").empty());
    RunFor(1.5);
    const std::vector<json::Value> logged = EventsNamed("SubTutorialEvent");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["type"].get<std::string>(), "hold_battle_window");
    EXPECT_EQ(logged[0]["counter"].get<int>(), 0);
}

TEST_F(BattleWindowTest, InTutorialModeAResultDuringTheBattleWaitsForTheCardToLeaveIt) {
    Fighting(60);
    Open(true);
    game->Answer(Info("b-1"));
    game->eventGet.Raise(Result("b-1"));
    // Without the tutorial the same event would switch to the result at once. Here the card is
    // still in battle, so the event is kept in TutorResponseEvent.
    EXPECT_EQ(window->CurrentState(), State::Battle);
    ASSERT_TRUE(window->TutorResponseEvent().has_value());
    EXPECT_EQ(window->TutorResponseEvent()->id, "e-1");

    // Once the card has left the battle, raising the same information again makes the window take
    // up the kept result.
    Card(0).State = ECharState::Collection;
    game->battleInfo.Raise(Info("b-1"));
    EXPECT_EQ(window->CurrentState(), State::Result);
}

}  // namespace
}  // namespace uitest
