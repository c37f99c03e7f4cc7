/*
 * Drives the game controller through the fixture's fakes and checks what comes out: windows
 * opened, card states, currency counts and scheduled burn warnings. A test seeds player data,
 * builds the controllers with MakeGame, then raises request events, switches screens, closes
 * windows or lets time run. Seeding mostly comes before MakeGame, because burn warnings for cards
 * already burning are scheduled while the game is built. Many tests turn on the same question:
 * whether a pop-up shows at once or stays queued until windows, screen or tutorial allow it.
 */
#include "player/GameControllerFixture.h"

#include "content/library/LibrariesData.h"
#include "content/library/NewsLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "server/game/EEventType.h"
#include "support/LogSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrune::testing {
namespace {

using ScreenType = IGameScreens::ScreenType;

class GameControllerEventsTest : public GameControllerTest {
protected:
    // Delivers the whole vector as one batch, so a test can check ordering and failures inside a
    // batch. Taking it by value lets callers pass a braced list.
    void Raise(std::vector<ResponseEvent> events) { requests->OnEventsGet.Raise(events); }

    // Returns a reference to the live player data, so assigning to it replaces the cards the
    // controllers work on.
    std::vector<CharactersData::Character>& Collection() {
        return player->ServerData().Characters.Characters;
    }
    std::vector<CharactersData::Character>& Burning() {
        return player->ServerData().Characters.BurnCharacters;
    }
    // Asks the characters controller rather than the raw list, so a check covers what the rest of
    // the game would find. A null result means the card is absent.
    bool InCollection(const std::string& id) { return characters->GetCharacter(id) != nullptr; }
    bool IsBurning(const std::string& id) { return characters->GetBurnCharacter(id) != nullptr; }

    // Replaces the whole week with a single day holding this one quest, so a second call discards
    // the first quest. The returned reference points into that day's vector and dies with it on
    // the next call.
    DailyQuestData::Day::Quest& AddWeekQuest(std::int32_t questId, std::int32_t condition) {
        auto& week = player->ServerData().DailyQuest;
        // The week ends an hour after the test's present, so it is still running when events
        // arrive.
        week.EndStamp = kNow + 3600;
        week.Days = std::vector<DailyQuestData::Day>(1);
        DailyQuestData::Day::Quest quest;
        quest.QuestId = questId;
        quest.Condition = condition;
        (*week.Days)[0].Quests.push_back(quest);
        return (*week.Days)[0].Quests.back();
    }
};

// Each kind of server event reaches the controller that applies it.
TEST_F(GameControllerEventsTest, EachEventTypeReachesItsController) {
    struct Case {
        const char* name;
        // A function rather than a ready event, so it is built inside the loop, after the shared
        // state has been reset for its case.
        std::function<ResponseEvent()> event;
        std::function<void()> check;
    };
    auto cardEvent = [](EEventType type, std::vector<ResponseChar> cards) {
        // Captures by copy, because the returned lambda is called long after the parameters of
        // cardEvent are gone.
        return [type, cards] { return Event("e", type, kNow, cards); };
    };
    const std::vector<Case> cases = {
        {"RecoveryDone",
         [] {
             auto e = Event("e", EEventType::RecoveryDone);
             e.targetId = "a";
             return e;
         },
         [&] { EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Collection); }},
        {"BattleDone",
         [] {
             auto e = Event(
                 "e", EEventType::BattleDone, kNow,
                 {ServerCard("a", ECharState::Battle), ServerCard("x", ECharState::Battle, 10, 2)});
             e.winner = "a";
             return e;
         },
         [&] {
             EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Recovery);
             EXPECT_EQ(player->ServerData().Win, 1) << "the player's own card won";
         }},
        {"CardAdd", cardEvent(EEventType::CardAdd, {ServerCard("n", ECharState::Collection)}),
         [&] { EXPECT_TRUE(InCollection("n")); }},
        {"CardAddOfABurningCard",
         cardEvent(EEventType::CardAdd, {ServerCard("t", ECharState::Collection)}),
         [&] {
             EXPECT_TRUE(InCollection("t"));
             EXPECT_FALSE(IsBurning("t")) << "saved from burning";
         }},
        {"CardBurned", cardEvent(EEventType::CardBurned, {ServerCard("t", ECharState::Temp)}),
         [&] { EXPECT_FALSE(IsBurning("t")); }},
        {"CardDeleted",
         cardEvent(EEventType::CardDeleted, {ServerCard("a", ECharState::Collection)}),
         [&] { EXPECT_FALSE(InCollection("a")); }},
        {"BetReward",
         [] {
             auto e = Event("e", EEventType::BetReward);
             // Progress 2 has to open exactly one chest window, and the box type it gets is 3.
             e.progress = 2;
             return e;
         },
         [&] { EXPECT_EQ(chestWindows->boxTypes, std::vector<int>{3}); }},
        {"UserLevelUp", [] { return LevelUp("e", 2); },
         [&] { EXPECT_EQ(windows->Opened(), std::vector<std::string>{"levelUp:e"}); }},
        {"CharLevelUp",
         cardEvent(EEventType::CharLevelUp, {ServerCard("a", ECharState::Collection)}),
         [&] { EXPECT_TRUE(characters->GetCharacter("a")->IsLevelUp); }},
        {"WeekQuestProgress",
         [] {
             auto e = Event("e", EEventType::WeekQuestProgress);
             // The event carries the quest's id as text, matching the QuestId 7 that AddWeekQuest
             // seeded. The check looks the same quest up with 0, not with 7.
             e.targetId = "7";
             e.progress = 3;
             return e;
         },
         [&] { EXPECT_EQ(dailyQuests->GetQuestByQuestLibId(0)->Progress, 3); }},
        {"BetWinnerChangesNothingHere", [] { return Event("e", EEventType::BetWinner); },
         [&] {
             EXPECT_TRUE(windows->opened.empty());
             EXPECT_EQ(Collection().size(), 2u);
             EXPECT_EQ(Burning().size(), 1u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's controller is destroyed before the shared data changes, so it cannot
        // react to the reset. The new one is built by MakeGame once the data is complete.
        game.reset();
        windows->opened.clear();
        windows->stack.clear();
        chestWindows->boxTypes.clear();
        player->ServerData().Win = 0;
        // The ids matter to the cases: "a" and "b" are owned, "t" is burning, while "n" and "x"
        // are unknown until an event brings them.
        Collection() = {Card("a", ECharState::Recovery, kNow + 60),
                        Card("b", ECharState::Battle, kNow + 600)};
        Burning() = {Card("t", ECharState::Temp, kNow + 7200)};
        AddWeekQuest(7, 5);
        MakeGame();
        Raise({c.event()});
        c.check();
    }
}

TEST_F(GameControllerEventsTest, EventsGoInStampOrderAndCompleteOnesAreOnlyAnnounced) {
    MakeGame();
    std::vector<std::string> announced;
    auto subscription =
        game->OnEventGet.Subscribe([&](const ResponseEvent& e) { announced.push_back(e.id); });
    // The stamps are 5, 10 and 30 seconds ahead and are raised in reverse, so the announced order
    // can come from sorting alone.
    auto complete = LevelUp("done", 9);
    complete.stamp = kNow + 5;
    // Status 2 marks the event as complete: subscribers hear of it, but its level 9 never reaches
    // the queue.
    complete.status = 2;
    auto late = LevelUp("late", 4);
    late.stamp = kNow + 30;
    auto early = LevelUp("early", 5);
    early.stamp = kNow + 10;
    // With a window open, both level-ups have to queue. Otherwise "early" would pop up as soon as
    // it was handled, and the order by level (4 before 5, the opposite of the stamps) could not be
    // seen.
    windows->OpenOther();
    Raise({late, early, complete});
    EXPECT_EQ(announced, (std::vector<std::string>{"done", "early", "late"}));
    // Only the two new level-ups were queued, to be shown in level order.
    windows->CloseAll();
    // Pop-ups come one at a time, so "other", level 4 and level 5 take three closes.
    windows->CloseAll();
    windows->CloseAll();
    EXPECT_EQ(windows->Opened(),
              (std::vector<std::string>{"other:", "levelUp:late", "levelUp:early"}));
}

TEST_F(GameControllerEventsTest, BattleDoneDuringTheEarlyTutorialChangesNothing) {
    Collection() = {Card("a", ECharState::Battle, kNow + 600)};
    MakeGame();
    tutorial->playing = true;
    // Step 5 is the last value at which a playing tutorial suppresses the battle result; the event
    // is still announced to subscribers.
    tutorial->lastFinishedStep = 5;
    auto e =
        Event("e", EEventType::BattleDone, kNow,
              {ServerCard("a", ECharState::Battle), ServerCard("x", ECharState::Battle, 10, 2)});
    e.winner = "a";
    std::size_t announced = 0;
    auto subscription = game->OnEventGet.Subscribe([&](const ResponseEvent&) { ++announced; });
    Raise({e});
    EXPECT_EQ(announced, 1u);
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Battle);
    EXPECT_EQ(player->ServerData().Win, 0);

    // One step further the same battle is applied, which pins the boundary between 5 and 6. The
    // new id makes it a separate event, not a repeat.
    tutorial->lastFinishedStep = 6;
    e.id = "e2";
    Raise({e});
    EXPECT_EQ(characters->GetCharacter("a")->State, ECharState::Recovery);
}

TEST_F(GameControllerEventsTest, AnEventTheControllersRefuseDoesNotCostTheRestOfTheBatch) {
    Collection() = {Card("a", ECharState::Collection)};
    MakeGame();
    // A recovery without its card id is refused by the characters controller.
    auto broken = Event("broken", EEventType::RecoveryDone, kNow);
    // Stamps rise by one second per event, so each bad event is handled before a good one:
    // "broken" before the deletion, "week" before the level-up. Both good ones must still take
    // effect.
    auto next =
        Event("next", EEventType::CardDeleted, kNow + 1, {ServerCard("a", ECharState::Collection)});
    auto week = Event("week", EEventType::WeekQuestProgress, kNow + 2);
    // The target of a week quest event is read as a number, so this text cannot name a quest.
    week.targetId = "not-a-number";
    auto level = LevelUp("level", 3);
    level.stamp = kNow + 3;
    Raise({broken, next, week, level});
    EXPECT_FALSE(InCollection("a"));
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"levelUp:level"});
}

TEST_F(GameControllerEventsTest, QuestAndBetRewardProgressOfAnswersReachTheirControllers) {
    AddWeekQuest(7, 5);
    MakeGame();
    // These two updates arrive through their own request events, not through OnEventsGet, so they
    // test separate subscriptions.
    ResponseWekQuestChanges change;
    change.questId = 7;
    // Progress 5 meets the condition of 5 given to AddWeekQuest, which is what puts quest 7 on the
    // drop-ready list. A value of 4 would leave it unfinished.
    change.progress = 5;
    requests->OnQuestsChanges.Raise({change});
    EXPECT_EQ(dailyQuests->GetAllDropReadyQuests(), std::vector<std::int32_t>{7});
    ResponseUser::BetReward betProgress;
    betProgress.id = 1;
    betProgress.progress = 4;
    requests->OnBetRewardGet.Raise(betProgress);
    EXPECT_EQ(betReward->GetCurrentProgress(), 4);
}

TEST_F(GameControllerEventsTest, LevelUpQueueShowsEachLevelOnceInOrderAndWaitsForOpenWindows) {
    MakeGame();
    windows->OpenOther();
    // Three events leave two entries: the repeated "l5" is dropped, and "l4" goes ahead although
    // it came later.
    Raise({LevelUp("l5", 5), LevelUp("l4", 4), LevelUp("l5", 5)});
    EXPECT_EQ(game->UserLevelUpEvents().size(), 2u) << "the same event is queued once";
    EXPECT_EQ(windows->opened.size(), 1u) << "nothing while a window is open";

    windows->CloseTop();
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"other:", "levelUp:l4"}));
    // A new level-up while the first is shown waits too, and comes in level order.
    Raise({LevelUp("l3", 3)});
    windows->CloseTop();
    windows->CloseTop();
    EXPECT_EQ(windows->Opened(),
              (std::vector<std::string>{"other:", "levelUp:l4", "levelUp:l3", "levelUp:l5"}));
    windows->CloseTop();
    EXPECT_TRUE(game->UserLevelUpEvents().empty());
    EXPECT_TRUE(windows->stack.empty());
}

// Level-ups held back while the tutorial blocks them show once it lets them go.
TEST_F(GameControllerEventsTest, BlockedLevelUpsWaitAndTheTutorialTakesLevelTwo) {
    MakeGame();
    game->SetBlockShowLevelUp(true);
    Raise({LevelUp("l2", 2), LevelUp("l3", 3)});
    EXPECT_TRUE(windows->opened.empty());
    // Takes the level 2 entry out of the queue, leaving "l3". It has to run before the block is
    // lifted, since lifting it shows whatever is queued first.
    game->ResetShowDataLevelUpTutor();
    game->SetBlockShowLevelUp(false);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"levelUp:l3"});
    windows->CloseTop();
    EXPECT_TRUE(game->UserLevelUpEvents().empty());
}

// Released while a window is open, the held level-ups wait for the windows to close.
TEST_F(GameControllerEventsTest, ReleasedLevelUpsWaitForTheOpenWindows) {
    MakeGame();
    game->SetBlockShowLevelUp(true);
    Raise({LevelUp("l4", 4)});
    windows->OpenOther();
    // Lifting the block shows the queue at once if no window is open. Here "other" is open, so it
    // is the later close that brings up "l4".
    game->SetBlockShowLevelUp(false);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"other:"});
    windows->CloseTop();
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"other:", "levelUp:l4"}));
}

// A level-up that came while a window was open and nothing held it back waits for the windows to
// close; the tutorial blocking the pop-ups meanwhile keeps it queued.
TEST_F(GameControllerEventsTest, ALevelUpWaitingForTheWindowsStaysQueuedOnceBlocked) {
    MakeGame();
    windows->OpenOther();
    Raise({LevelUp("l2", 2)});
    // The block comes after the level-up has begun waiting, so it must be checked again when the
    // window closes, not just when the event arrives.
    game->SetBlockShowLevelUp(true);
    windows->CloseTop();
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"other:"});
    EXPECT_EQ(game->UserLevelUpEvents().size(), 1u);
    // No window is open by now, so the release itself shows the level-up without another close.
    game->SetBlockShowLevelUp(false);
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"other:", "levelUp:l2"}));
}

// ---- Burn warnings ----

TEST_F(GameControllerEventsTest, BurnWarningsAreScheduledForTheTimesStillAhead) {
    // Warnings fall due 3600 and 600 seconds before the card burns. With 1800 seconds left the
    // first time has passed, and the second comes after 1800 - 600 = 1200 seconds.
    Burning() = {Card("t", ECharState::Temp, kNow + 1800)};
    MakeGame();
    EXPECT_EQ(game->ScheduledBurnPopups("t"), 1u) << "3600 s before is already past";
    SetStep(1.0f);
    // Stops one second short of the due time; the next two seconds carry the clock past it, to
    // 1201.
    RunFor(1199);
    EXPECT_TRUE(windows->opened.empty());
    RunFor(2);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"burnInfo:t"});
    // The window's detail is the warning's lead time in seconds, as text.
    EXPECT_EQ(windows->opened.back().detail, "600");
}

TEST_F(GameControllerEventsTest, ABurnWarningDueOnTheShopWaitsForAnotherScreenOrTheLastWindow) {
    // Both cards burn in 700 seconds, so their 600-second warnings fall due together at 100, just
    // before RunFor(101) ends.
    Burning() = {Card("t", ECharState::Temp, kNow + 700), Card("u", ECharState::Temp, kNow + 700)};
    MakeGame();
    screens->SwitchTo(ScreenType::Shop);
    SetStep(1.0f);
    RunFor(101);
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_EQ(game->BurnPopupsDelay(), (std::vector<std::string>{"t", "u"}));
    // The held ids and their lead times are two parallel lists matched by index, so an entry has
    // to be added to or removed from both together.
    EXPECT_EQ(game->BurnPopupsTimeDelay(), (std::vector<std::string>{"600", "600"}));

    // The Bet screen holds warnings back just as the shop does; moving on to Events releases the
    // first.
    screens->SwitchTo(ScreenType::Bet);
    EXPECT_TRUE(windows->opened.empty());
    screens->SwitchTo(ScreenType::Events);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"burnInfo:t"}) << "one at a time";
    // Closing the last window is the other trigger: "u" follows with no screen change.
    windows->CloseTop();
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"burnInfo:t", "burnInfo:u"}));
    EXPECT_TRUE(game->BurnPopupsDelay().empty());
}

TEST_F(GameControllerEventsTest, ACardThatStopsBurningGetsNoMoreWarnings) {
    // With 4000 seconds left both warnings are ahead, due at 400 and 3400.
    Burning() = {Card("t", ECharState::Temp, kNow + 4000)};
    MakeGame();
    ASSERT_EQ(game->ScheduledBurnPopups("t"), 2u);
    windows->OpenOther();
    SetStep(1.0f);
    RunFor(401);  // The first warning falls due behind the open window.
    ASSERT_EQ(game->BurnPopupsDelay(), std::vector<std::string>{"t"});

    // Saved: the card leaves the burning list.
    characters->RemoveBurnCharacter("t");
    EXPECT_EQ(game->ScheduledBurnPopups("t"), 0u);
    EXPECT_TRUE(game->BurnPopupsDelay().empty());
    EXPECT_TRUE(game->BurnPopupsTimeDelay().empty());
    windows->CloseAll();
    // Runs to 4001 seconds in total, past the second due time and the burn itself, so a leftover
    // timer would have shown its window.
    RunFor(3600);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"other:"});
}

TEST_F(GameControllerEventsTest, AShownWarningLeavesTheLaterOnesToTheCardsFate) {
    Burning() = {Card("t", ECharState::Temp, kNow + 4000)};
    MakeGame();
    SetStep(1.0f);
    RunFor(401);
    ASSERT_EQ(windows->Opened(), std::vector<std::string>{"burnInfo:t"});
    windows->CloseAll();
    // The card burns before its last warning: that warning never shows.
    characters->CharacterBurned("t");
    // Reaches 3401 seconds, one past the time the cancelled warning was due.
    RunFor(3000);
    EXPECT_EQ(windows->Opened(), std::vector<std::string>{"burnInfo:t"});
}

TEST_F(GameControllerEventsTest, ACardThatStartsBurningIsScheduledOnceHoweverOftenAnnounced) {
    MakeGame();
    // Filled after MakeGame, so nothing is scheduled at start-up and the announcement alone must
    // do it.
    Burning() = {Card("t", ECharState::Temp, kNow + 4000)};
    // A reference into the live list, so that list must not be changed while the card is being
    // announced.
    const auto& card = Burning().front();
    characters->OnAddBurnCharacter.Raise(card);
    characters->OnAddBurnCharacter.Raise(card);
    // Announcing twice must still leave two warnings, one per lead time, not four.
    EXPECT_EQ(game->ScheduledBurnPopups("t"), 2u);
    SetStep(1.0f);
    RunFor(401);
    windows->CloseAll();
    RunFor(3000);
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"burnInfo:t", "burnInfo:t"}));
    EXPECT_EQ(windows->opened.back().detail, "600");
}

// ---- News after entering the game ----

TEST_F(GameControllerEventsTest, EnteringNewsShowsOnTheCollectionsOnceTheTutorialAllows) {
    NewsLibrary newsLibrary;
    auto document = std::make_shared<LibrariesData>(json::FromJson<LibrariesData>(
        R"({"news":[{"id":3,"popupEnterGame":true,"dateActive":1800001000,"showLimit":2}]})"));
    // The library needs its news before MakeGame, because the list to show on entering is checked
    // right after it.
    newsLibrary.Load(document);
    tutorial->type = ITutorialController::TutorType::Common;
    // Ties the quests button trigger to step 107; until that step is done, the news stays hidden
    // even on the right screen.
    tutorial->stepsByTrigger[ITutorialController::TutorialStepCLickQuestsBottomPanelBtn] = 107;
    MakeGame();
    ASSERT_EQ(news->NewsShowAfterEnterGame().size(), 1u);
    screens->SwitchTo(ScreenType::Collections);
    EXPECT_TRUE(windows->opened.empty()) << "the tutorial has not shown the quests yet";

    tutorial->doneSteps = {107};
    // Marking the step done notifies nobody, so a window is opened and closed to make the
    // controller look again while still on Collections.
    windows->OpenOther();
    windows->CloseAll();
    EXPECT_EQ(windows->Opened(), (std::vector<std::string>{"other:", "news:3"}));
    windows->CloseAll();
    // Coming back to the screen must not repeat the news, even though its showLimit of 2 would
    // leave room for another showing.
    screens->SwitchTo(ScreenType::Collections);
    EXPECT_EQ(windows->opened.size(), 2u) << "shown once";
}

// ---- Drops ----

TEST_F(GameControllerEventsTest, DropsChangeRealValuesAtOnceAndDisplayedValuesThroughTheFlight) {
    // The first number is currency1 and the second currency2.
    SetCurrencies(10, 100);
    MakeGame();
    // Keeps the icons in the air, so the moment between the real and the displayed change can be
    // checked.
    holdFlights = true;
    ResponseDrop coins;
    coins.currency2 = 50;
    requests->OnDropsGet.Raise({coins}, EDropPlace::RequestBattleCreate);
    EXPECT_EQ(money->GetCount("currency2"), 150);
    EXPECT_EQ(money->GetFakeCount("currency2"), 100) << "shown when the icons land";
    ASSERT_EQ(hud->flights.size(), 1u);
    ASSERT_EQ(hud->starts.back().size(), 1u);
    EXPECT_EQ(hud->starts.back()[0], (std::array<float, 3>{0, 0, 0}));
    // Stands for the landing: closing the transaction adds the 50 to the displayed count, 100 to
    // 150.
    drops->CloseTransaction(hud->flights.back());
    EXPECT_EQ(money->GetFakeCount("currency2"), 150);
}

TEST_F(GameControllerEventsTest, DropsOfWindowOwnedPlacesWaitUntilTheirOwnerShowsThem) {
    SetCurrencies(10, 100);
    MakeGame();
    ResponseDrop diamonds;
    diamonds.currency1 = 5;
    // The real count rises at once, 10 to 15, but a shop purchase starts no flight until
    // ShowFakeDrop is called for its place.
    requests->OnDropsGet.Raise({diamonds}, EDropPlace::RequestShopBuy);
    EXPECT_EQ(money->GetCount("currency1"), 15);
    EXPECT_TRUE(hud->flights.empty());
    EXPECT_EQ(money->GetFakeCount("currency1"), 10);

    // No drop was raised for this place, so the call must log a warning and leave the waiting shop
    // transaction alone.
    game->ShowFakeDrop(EDropPlace::RequestModifierDestroy);
    EXPECT_TRUE(hud->flights.empty());
    EXPECT_EQ(
        // Tagged as a drop line, which the debug console's "[Drops]" filter finds.
        WarningsContaining(
            "[Drops] ShowFakeDrop transaction by place-RequestModifierDestroy not found")
            .size(),
        static_cast<std::size_t>(testsupport::FacadeLines(1)));

    // Flights are not held in this test, so the displayed count catches up within the call.
    game->ShowFakeDrop(EDropPlace::RequestShopBuy);
    EXPECT_EQ(hud->flights.size(), 1u);
    EXPECT_EQ(money->GetFakeCount("currency1"), 15);
    game->ShowFakeDrop(EDropPlace::RequestShopBuy);
    EXPECT_EQ(hud->flights.size(), 1u) << "a transaction flies once";
}

TEST_F(GameControllerEventsTest, OnTheDungeonBattleScreenDropsShowAtOnceAndCloseTheirTransaction) {
    SetCurrencies(10, 100);
    MakeGame();
    // Held flights would delay the displayed count, so seeing it change at once proves that no
    // flight was involved.
    holdFlights = true;
    screens->SwitchTo(ScreenType::DungeonBattle);
    ResponseDrop coins;
    coins.currency2 = 20;
    ResponseDrop more;
    more.currency2 = 5;
    // Both drops of the batch count: 100 + 20 + 5 = 125, real and displayed alike.
    requests->OnDropsGet.Raise({coins, more}, EDropPlace::None);
    EXPECT_TRUE(hud->flights.empty());
    EXPECT_EQ(money->GetCount("currency2"), 125);
    EXPECT_EQ(money->GetFakeCount("currency2"), 125);
    EXPECT_EQ(drops->GetTransaction(EDropPlace::None), nullptr);
}

TEST_F(GameControllerEventsTest, DeactivatedControllerHearsNothing) {
    SetCurrencies(10, 100);
    MakeGame();
    // After this even the real currency stays at 100, so adding drops depends on the controller's
    // own subscription and not just on the display.
    game->Deactivate();
    ResponseDrop coins;
    coins.currency2 = 50;
    requests->OnDropsGet.Raise({coins}, EDropPlace::RequestBattleCreate);
    Raise({LevelUp("l2", 2)});
    EXPECT_EQ(money->GetCount("currency2"), 100);
    EXPECT_TRUE(windows->opened.empty());
}

}  // namespace
}  // namespace kestrune::testing
