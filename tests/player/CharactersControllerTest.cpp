/*
 * Drives the characters controller through card states, burning cards, battles, modification and
 * levels, and checks the data, the notifications and the analytics that result. Tests put cards
 * straight into the player's server and local data, then call Make, which builds a controller over
 * that data and subscribes to its events. Each notification is appended as a short text to one
 * shared list, so the tests can compare order as well as content. The libraries are not handed to
 * the controller; loading them in the setup is enough. Time stands still, so the expected stamps
 * are exact sums.
 */
#include "player/CharactersController.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "platform/engine/core/SystemClock.h"
#include "player/FeatureControllerFixture.h"
#include "player/SettingsController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "support/CardRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// Seconds since the Unix epoch, the unit of the cards' stamps.
constexpr std::int32_t kNow = 1'700'000'000;

// A session with cards 1 (Common, lib 10) and 2 (Rare, lib 20) in the library, the battle
// settings 600 / 60 / 3600 s, the arenas 1 Power and 2 Beauty, and the server clock fixed.
class CharactersControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        TimeUtil::Reset();
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{std::chrono::seconds{kNow}}));
        // The server time is in milliseconds. The value is widened before the multiplication
        // because 1'700'000'000 * 1000 does not fit in 32 bits.
        TimeUtil::SetServerTimeDifference(static_cast<std::uint64_t>(kNow) * 1000);
        characters.Load(testing::ParseContentDocument(
            R"({"char":[{"id":10,"rarity":1},{"id":20,"rarity":2}]})"));
        rarities.Load(testing::ParseContentDocument(
            R"({"charRarity":[{"id":1,"modificationDuration":300},
                              {"id":2,"modificationDuration":900}]})"));
        // The xp of a level is what it costs to reach it from the one before, not a running total:
        // AddXp takes 100 off on the way to level 2.
        levels.Load(testing::ParseContentDocument(
            R"({"charLevel":[{"id":1,"xp":0},{"id":2,"xp":100},{"id":3,"xp":200}]})"));
        control.Load(testing::ParseContentDocument(
            R"({"control":{"client":{"charBattleDuration":600,"charBattleTutorialDuration":60,
                                     "charRecoveryDuration":3600}}})"));
        arenas.Load(testing::ParseContentDocument(
            R"({"arena":[{"id":1,"type":"power","enabled":true},
                         {"id":2,"type":"Beauty","enabled":true}]})"));
        analytics = AnalyticsInto(logged);
        settings = std::make_shared<SettingsController>(testsupport::MakeTestGameStorage());
    }

    void TearDown() override {
        // The subscriptions go before the controller whose events they belong to, and their
        // handlers write into this fixture.
        subscriptions.clear();
        controller.reset();
        TimeUtil::Reset();
        engine::SystemClock::Reset();
        FeatureControllerTest::TearDown();
    }

    static CharactersData::Character Card(const std::string& id, ECharState state,
                                          std::int32_t libId = 10) {
        return testsupport::CardRecord(id).LibId(libId).Level(1).State(state).Card();
    }

    static ResponseChar ServerCard(const std::string& id, ECharState state,
                                   std::int32_t stamp = 0) {
        return testsupport::CardRecord(id)
            .UserId(1)
            .LibId(10)
            .Level(1)
            .State(state, stamp)
            .Server();
    }

    static CharactersLocalData::Character LocalEntry(const std::string& id) {
        CharactersLocalData::Character entry;
        entry.Id = id;
        return entry;
    }

    CharactersController& Make() {
        // Subscribing comes after construction, so whatever the constructor raises is not
        // recorded. A test may call Make again: the old controller is replaced, while its
        // subscriptions stay in the list until TearDown.
        controller = std::make_unique<CharactersController>(player, analytics, settings);
        subscriptions.push_back(controller->OnInternalDataChanged().Subscribe(
            [this] { events.push_back("internal"); }));
        subscriptions.push_back(controller->OnCharacterDataChanged.Subscribe(
            [this](const std::string& id) { events.push_back("changed " + id); }));
        subscriptions.push_back(controller->OnCharacterBurned.Subscribe(
            [this](const std::string& id) { events.push_back("burned " + id); }));
        subscriptions.push_back(controller->OnAddBurnCharacter.Subscribe(
            [this](const CharactersData::Character& c) { events.push_back("addBurn " + c.Id); }));
        subscriptions.push_back(controller->OnRemoveBurnCharacter.Subscribe(
            [this](const std::string& id) { events.push_back("removeBurn " + id); }));
        return *controller;
    }

    std::vector<std::string> LoggedNames() const {
        std::vector<std::string> names;
        for (const auto& e : logged) names.push_back(e["event"].get<std::string>());
        return names;
    }

    // A reference to the live data, so tests can set up cards through it. Cards have to be there
    // before Make when local entries exist, because loading drops the entries of cards that are
    // not in the collection.
    std::vector<CharactersData::Character>& Collection() {
        return player->ServerData().Characters.Characters;
    }
    std::vector<CharactersLocalData::Character>& Local() {
        return player->LocalData().Characters.Characters;
    }

    CharacterLibrary characters;
    CharRarityLibrary rarities;
    CharLevelLibrary levels;
    ControlLibrary control;
    ArenaLibrary arenas;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SettingsController> settings;
    std::unique_ptr<CharactersController> controller;
    std::vector<vornhald::Subscription> subscriptions;
    // Notifications of all five subscribed events in the order they arrived, such as "changed a"
    // or "internal".
    std::vector<std::string> events;
    std::vector<json::Value> logged;
};

// One card through each client-side transition: the state and stamp it ends in.
TEST_F(CharactersControllerTest, StateMachineTransitions) {
    struct Case {
        const char* name;
        ECharState from;
        std::int32_t fromStamp;
        std::function<void(CharactersController&)> act;
        ECharState to;
        std::int32_t stamp;
    };
    // For a change of generation the order of the cards matters: the first is the card before the
    // change, the second the card after it.
    auto event = [](std::vector<ResponseChar> cards, std::string target = "") {
        ResponseEvent e;
        e.cards = std::move(cards);
        e.targetId = std::move(target);
        e.arenaId = 1;
        return e;
    };
    const std::vector<Case> cases = {
        {"search", ECharState::Collection, 0, [](auto& c) { c.StartBattleSearch("a", "b1", 2); },
         ECharState::Battle, 0},
        {"fight", ECharState::Battle, 0,
         [](auto& c) {
             // The fight lasts the 600 seconds of charBattleDuration from now; the tutorial fight
             // below uses its own 60.
             ResponseBattle battle;
             battle.arenaId = 2;
             c.StartBattle("a", battle);
         },
         ECharState::Battle, kNow + 600},
        {"tutorial fight", ECharState::Battle, 0,
         [this](auto& c) { c.StartBattleTutorial("a", *arenas.GetItem(1)); }, ECharState::Battle,
         kNow + 60},
        {"battle done: recovery after the battle's scheduled end", ECharState::Battle, 5000,
         [&](auto& c) { c.EndBattle(event({ServerCard("a", ECharState::Battle)})); },
         ECharState::Recovery, 8600},
        {"tutorial battle ends", ECharState::Battle, kNow + 60,
         [](auto& c) { c.EndBattleTutorial("a"); }, ECharState::Collection, 0},
        {"recovery done", ECharState::Recovery, kNow + 10,
         [&](auto& c) { c.RecoveryDone(event({}, "a")); }, ECharState::Collection, 0},
        {"modify", ECharState::Collection, 0,
         [](auto& c) {
             // The duration comes from the card's rarity: library id 10 has rarity 1, which gives
             // 300 seconds.
             c.StartModify("a", {3, 4});
         },
         ECharState::Modification, kNow + 300},
        {"modification done takes the server's state", ECharState::Modification, kNow + 300,
         [&](auto& c) {
             // The state is taken from the second card, but its stamp of 777 is not: the card ends
             // with 0.
             auto e = event({ServerCard("a", ECharState::Modification, kNow + 300),
                             ServerCard("a", ECharState::Collection, 777)});
             c.EndModification(&e);
         },
         ECharState::Collection, 0},
        {"manual switch takes the server's state", ECharState::Battle, kNow + 5,
         [&](auto& c) {
             // Here too only the state of the second card counts. Reserved shows that it is copied
             // from the server rather than set to Collection.
             auto e = event(
                 {ServerCard("a", ECharState::Battle), ServerCard("a", ECharState::Reserved, 777)});
             c.ManualSwitchGeneration(&e);
         },
         ECharState::Reserved, 0},
    };
    // The recovery case counts from the battle's stored end and not from the clock: 5000 + 3600 =
    // 8600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collection() = {Card("a", c.from)};
        Collection()[0].StateCompleteStamp = c.fromStamp;
        auto& chars = Make();
        c.act(chars);
        ASSERT_NE(chars.GetCharacter("a"), nullptr);
        EXPECT_EQ(chars.GetCharacter("a")->State, c.to);
        EXPECT_EQ(chars.GetCharacter("a")->StateCompleteStamp, c.stamp);
        // The card's own notification comes first and the general one last; what lies between them
        // is left open.
        EXPECT_EQ(events.front(), "changed a");
        EXPECT_EQ(events.back(), "internal");
        events.clear();
        // Card "a" is in every case's collection, so loading would keep its local entry. Without
        // this, one case would start with the arena or search time of the case before.
        Local().clear();
    }
}

TEST_F(CharactersControllerTest, BurningCardLifecycle) {
    auto& chars = Make();
    // The Temp state sends the card to the burning list and not to the collection. The second call
    // finds the id there already, so it adds no card and raises no event, yet both analytics
    // events are logged again.
    chars.AddCharacter(Card("t", ECharState::Temp), false, EDropPlace::EventBetReward);
    chars.AddCharacter(Card("t", ECharState::Temp), false, EDropPlace::None);
    ASSERT_EQ(chars.GetBurnItems().size(), 1u);
    EXPECT_TRUE(chars.GetBurnItems()[0].IsNew);
    EXPECT_TRUE(chars.GetCollectionItems().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"internal", "addBurn t"}));
    EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"GetNewCharEvent", "CharBurningEvent",
                                                       "GetNewCharEvent", "CharBurningEvent"}));
    // The place is logged as the drop place's name in lower case.
    EXPECT_EQ(logged[0]["place"], "eventbetreward");
    EXPECT_EQ(logged[1]["status"], "start");
    EXPECT_EQ(logged[2]["place"], "none");

    // CardAdd for the burning card: out of the burning list, into the collection, no new-card
    // event this time.
    events.clear();
    logged.clear();
    const bool wasBurn = chars.RemoveBurnCharacter("t");
    // The result of the removal has to be passed on, since it is what keeps the add from logging
    // the card as new. The card itself is still marked IsNew, and here the server's stamp of 123
    // is kept.
    chars.AddCharacter(ServerCard("t", ECharState::Collection, 123), wasBurn);
    EXPECT_TRUE(wasBurn);
    EXPECT_EQ(chars.GetBurnCharacter("t"), nullptr);
    ASSERT_NE(chars.GetCharacter("t"), nullptr);
    EXPECT_TRUE(chars.GetCharacter("t")->IsNew);
    EXPECT_EQ(chars.GetCharacter("t")->StateCompleteStamp, 123);
    // The removal raises the first two events and the add the third.
    EXPECT_EQ(events, (std::vector<std::string>{"removeBurn t", "internal", "internal"}));
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(chars.RemoveBurnCharacter("t"));
}

TEST_F(CharactersControllerTest, BurnedAndMovedAndDeletedBurningCards) {
    player->ServerData().Characters.BurnCharacters = {
        Card("x", ECharState::Temp), Card("y", ECharState::Temp), Card("z", ECharState::Temp)};
    auto& chars = Make();
    // A burning card can leave the list in three ways, each with its own trace. Burning out raises
    // "burned" and "removeBurn" and logs "finish".
    chars.CharacterBurned("x");
    EXPECT_EQ(events, (std::vector<std::string>{"burned x", "removeBurn x", "internal"}));
    EXPECT_EQ(logged.at(0)["status"], "finish");

    events.clear();
    // The move changes the state from Temp to Collection. It raises no "removeBurn" and logs
    // nothing, as the unchanged log size shows, and an unknown id is ignored.
    chars.MoveBurnCharacterToCollection("y");
    ASSERT_NE(chars.GetCharacter("y"), nullptr);
    EXPECT_EQ(chars.GetCharacter("y")->State, ECharState::Collection);
    EXPECT_EQ(events, (std::vector<std::string>{"internal"}));
    chars.MoveBurnCharacterToCollection("missing");
    EXPECT_EQ(logged.size(), 1u);

    events.clear();
    // Destroying logs "delete" and raises the general event twice, again without "removeBurn".
    chars.EndDestroy("z");
    EXPECT_TRUE(chars.GetBurnItems().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"internal", "internal"}));
    EXPECT_EQ(logged.at(1)["status"], "delete");
    events.clear();
    chars.EndDestroy("missing");
    EXPECT_TRUE(events.empty());
}

TEST_F(CharactersControllerTest, CardDropOfOwnedCardChangesNothingButIsLogged) {
    Collection() = {Card("a", ECharState::Battle)};
    auto& chars = Make();
    // The owned card keeps its Battle state although the drop says Collection. Analytics count the
    // drop all the same.
    chars.AddCharacter(Card("a", ECharState::Collection), false, EDropPlace::EventBattleDone);
    EXPECT_EQ(chars.GetCollectionItems().size(), 1u);
    EXPECT_EQ(chars.GetCharacter("a")->State, ECharState::Battle);
    EXPECT_FALSE(chars.GetCharacter("a")->IsNew);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"GetNewCharEvent"}));

    // The state passed in is overwritten with Collection, and the place logged is fixed to the
    // tutorial step.
    chars.AddCollectionCharacter(Card("b", ECharState::Unused));
    EXPECT_EQ(chars.GetCharacter("b")->State, ECharState::Collection);
    EXPECT_EQ(logged.back()["place"], "tutorial_step_1");
}

TEST_F(CharactersControllerTest, RemoveCharacterTakesItsLocalEntry) {
    Collection() = {Card("a", ECharState::Collection), Card("b", ECharState::Collection)};
    Local() = {LocalEntry("a"), LocalEntry("b")};
    auto& chars = Make();
    // The local entry has to go together with its card, while the entry of "b" stays.
    chars.RemoveCharacter(chars.GetCollectionItems()[0]);
    EXPECT_EQ(chars.GetCharacter("a"), nullptr);
    EXPECT_EQ(chars.GetLocalCharacter("a", false), nullptr);
    EXPECT_NE(chars.GetLocalCharacter("b", false), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"internal"}));
}

TEST_F(CharactersControllerTest, EndBattleChangesOnlyThePlayersCards) {
    Collection() = {Card("mine", ECharState::Battle)};
    Collection()[0].StateCompleteStamp = 5000;
    Local() = {LocalEntry("mine")};
    Local()[0].BattleSearchStartTime = kNow - 5;
    Local()[0].SelectedArenaId = Local()[0].LastSelectedArenaId = 2;
    auto& chars = Make();
    ResponseEvent e;
    // The opponent's card comes first, so the player's card has to be found by id and not by
    // position.
    e.cards = {ServerCard("theirs", ECharState::Battle), ServerCard("mine", ECharState::Battle)};
    e.winner = "mine";
    e.arenaId = 2;
    e.battleType = "user";
    chars.EndBattle(e);
    const auto* card = chars.GetCharacter("mine");
    EXPECT_EQ(card->State, ECharState::Recovery);
    EXPECT_EQ(card->StateCompleteStamp, 8600);
    // The streak goes from 0 to 1 because the winner's id is that of this card.
    EXPECT_EQ(card->BattleStreak, 1);
    // The end of the battle clears the selected arena to -1 but keeps the last one.
    EXPECT_EQ(chars.GetLocalCharacter("mine", false)->SelectedArenaId, -1);
    EXPECT_EQ(chars.GetLocalCharacter("mine", false)->LastSelectedArenaId, 2);
    EXPECT_EQ(chars.GetCharacter("theirs"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["event"], "BattleEvent");
    EXPECT_EQ(events, (std::vector<std::string>{"changed mine", "internal"}));
}

TEST_F(CharactersControllerTest, BattleTypeNamesOpponentAndArena) {
    EXPECT_EQ(CharactersController::BattleType(true, 2), "real_Beauty");
    EXPECT_EQ(CharactersController::BattleType(false, 2), "fake_Beauty");
    // The library writes this type as "power" and the result has "Power", so the name comes from
    // the parsed type and not from the raw text. An unknown arena such as 99 adds no suffix.
    EXPECT_EQ(CharactersController::BattleType(false, 1), "fake_Power");
    EXPECT_EQ(CharactersController::BattleType(true, 99), "real");
}

TEST_F(CharactersControllerTest, BattleSearchAndFightKeepArenasAndCounts) {
    Collection() = {Card("a", ECharState::Collection)};
    auto& chars = Make();
    // A search may start before the battle has an id; the second call fills in "b7" on the same
    // card.
    chars.StartBattleSearch("a", "", 2);
    chars.StartBattleSearch("a", "b7", 2);
    EXPECT_EQ(chars.GetCharacter("a")->BattleId, "b7");
    EXPECT_EQ(chars.GetLocalCharacter("a", false)->BattleSearchStartTime, kNow);
    EXPECT_EQ(chars.GetBattleItems().size(), 1u);

    ResponseBattle battle;
    battle.arenaId = 2;
    battle.battleType = "user";
    EXPECT_EQ(chars.StartBattle("a", battle), chars.GetCharacter("a"));
    const auto* local = chars.GetLocalCharacter("a", false);
    // The start of the fight ends the search, so the start time goes back to 0. The single log
    // entry belongs to the fight: neither search call logs anything.
    EXPECT_EQ(local->BattleSearchStartTime, 0);
    EXPECT_EQ(local->SelectedArenaId, 2);
    EXPECT_EQ(chars.GetBattleRemainingTime("a"), 600);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["event"], "BattleEvent");

    // A tutorial fight takes over the selected arena but leaves the last selected one at 2.
    chars.StartBattleTutorial("a", *arenas.GetItem(1));
    EXPECT_EQ(chars.GetLocalCharacter("a", false)->SelectedArenaId, 1);
    EXPECT_EQ(chars.GetLocalCharacter("a", false)->LastSelectedArenaId, 2);

    // An unknown card gives null, and a search for it must not leave a local entry behind.
    EXPECT_EQ(chars.StartBattle("missing", battle), nullptr);
    chars.StartBattleSearch("missing", "", 1);
    EXPECT_EQ(chars.GetLocalCharacter("missing", false), nullptr);
}

TEST_F(CharactersControllerTest, ModificationFlagsAndApply) {
    Collection() = {Card("a", ECharState::Collection, 20)};
    auto& chars = Make();
    chars.StartModify("a", {5, 6});
    // Library id 20 has rarity 2, hence 900 seconds. The chosen mods wait in PendingGeneration
    // until the modification ends.
    EXPECT_EQ(chars.GetModifyRemainingTime("a"), 900);
    ASSERT_TRUE(chars.GetCharacter("a")->PendingGeneration);
    EXPECT_EQ(chars.GetCharacter("a")->PendingGeneration->Mods, (std::vector<std::int32_t>{5, 6}));

    ResponseEvent e;
    e.cards = {ServerCard("a", ECharState::Modification), ServerCard("a", ECharState::Collection)};
    (*e.cards)[0].currentGeneration.id = "g1";
    (*e.cards)[0].currentGeneration.image = "old.png";
    (*e.cards)[1].currentGeneration.id = "g2";
    // A streak above zero makes the reset by EndModification visible.
    chars.GetCharacter("a")->BattleStreak = 4;
    chars.EndModification(&e);
    const auto* card = chars.GetCharacter("a");
    EXPECT_FALSE(card->PendingGeneration);
    EXPECT_EQ(card->BattleStreak, 0);
    EXPECT_EQ(card->CurrentGeneration->Id, "g2");
    // The local entry did not exist before. It keeps the first card's generation as the old one,
    // while the card itself now has "g2", until ApplyModification clears both the flag and the old
    // generation.
    const auto* local = chars.GetLocalCharacter("a", false);
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->NeedApplyUp);
    EXPECT_EQ(local->OldGeneration.Id, "g1");
    EXPECT_EQ(local->OldGeneration.Image, "old.png");
    EXPECT_TRUE(chars.HasNeedApplyUpItem());

    chars.ApplyModification("a");
    EXPECT_FALSE(chars.HasNeedApplyUpItem());
    EXPECT_TRUE(chars.GetLocalCharacter("a", false)->OldGeneration.Id.empty());
}

TEST_F(CharactersControllerTest, GenerationEventsWithoutBothCardsChangeNothing) {
    Collection() = {Card("a", ECharState::Modification)};
    auto& chars = Make();
    ResponseEvent none;
    ResponseEvent one;
    one.cards = {ServerCard("a", ECharState::Collection)};
    ResponseEvent unknown;
    unknown.cards = {ServerCard("b", ECharState::Collection),
                     ServerCard("b", ECharState::Collection)};
    // Four inputs are ignored by both methods: a null event, one without cards, one with a single
    // card, and one whose pair belongs to a card the player does not own. The single card is "a"
    // in Collection, so a method that accepted it would change the state checked below.
    for (const ResponseEvent* e :
         std::vector<const ResponseEvent*>{nullptr, &none, &one, &unknown}) {
        chars.EndModification(e);
        chars.ManualSwitchGeneration(e);
    }
    EXPECT_EQ(chars.GetCharacter("a")->State, ECharState::Modification);
    EXPECT_TRUE(Local().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(CharactersControllerTest, RecoveryDoneRefusesAnEmptyTarget) {
    auto& chars = Make();
    // An empty target is an error of the caller and throws, whereas an unknown id is passed over
    // without any event.
    EXPECT_THROW(chars.RecoveryDone(ResponseEvent{}), std::invalid_argument);
    ResponseEvent e;
    e.targetId = "missing";
    EXPECT_NO_THROW(chars.RecoveryDone(e));
    EXPECT_TRUE(events.empty());
}

TEST_F(CharactersControllerTest, AddXpRaisesAtMostOneLevel) {
    struct Case {
        std::int32_t level, xp, count, wantLevel, wantXp;
    };
    // 90 + 500 = 590 pays 100 for level 2 and leaves 490; that would cover the 200 of level 3, but
    // one call raises one level at most. Exactly 100 is enough and leaves 0. At level 3, the last
    // in the library, the xp just adds up to 1010.
    for (const Case& c : {Case{1, 90, 500, 2, 490}, Case{1, 90, 5, 1, 95}, Case{1, 0, 100, 2, 0},
                          Case{3, 10, 1000, 3, 1010}}) {
        Collection() = {Card("a", ECharState::Collection)};
        Collection()[0].Level = c.level;
        Collection()[0].Xp = c.xp;
        auto& chars = Make();
        chars.AddXp("a", c.count);
        EXPECT_EQ(chars.GetCharacter("a")->Level, c.wantLevel);
        EXPECT_EQ(chars.GetCharacter("a")->Xp, c.wantXp);
    }
}

TEST_F(CharactersControllerTest, LevelUpMarksTheCard) {
    Collection() = {Card("a", ECharState::Collection)};
    auto& chars = Make();
    chars.LevelUp(ServerCard("a", ECharState::Collection));
    // The player has no card "b", so this call raises nothing.
    chars.LevelUp(ServerCard("b", ECharState::Collection));
    EXPECT_TRUE(chars.GetCharacter("a")->IsLevelUp);
    EXPECT_EQ(events, (std::vector<std::string>{"changed a"}));
}

TEST_F(CharactersControllerTest, LoadDropsLocalEntriesOfCardsNotInTheCollection) {
    Collection() = {Card("a", ECharState::Collection)};
    player->ServerData().Characters.BurnCharacters = {Card("t", ECharState::Temp)};
    Local() = {LocalEntry("a"), LocalEntry("t"), LocalEntry("gone")};
    // Loading alone removes the entries. A burning card does not count as owned here, so "t" goes
    // as well as "gone", and the changed local data is marked for saving.
    Make();
    ASSERT_EQ(Local().size(), 1u);
    EXPECT_EQ(Local()[0].Id, "a");
    EXPECT_TRUE(sync->IsDirty());
}

TEST_F(CharactersControllerTest, LoadingOwnedCardsAndTimerOnlyChangesSaveNothing) {
    Collection() = {Card("a", ECharState::Recovery)};
    Local() = {LocalEntry("a")};
    auto& chars = Make();
    ResponseEvent e;
    e.targetId = "a";
    // These four calls change cards in the server data but no local entry, so nothing has to be
    // saved. ApplyModification writes to the local entry and does mark it.
    chars.RecoveryDone(e);
    chars.AddXp("a", 10);
    chars.LevelUp(ServerCard("a", ECharState::Collection));
    chars.AddCharacter(Card("n", ECharState::Collection), false, EDropPlace::None);
    EXPECT_EQ(Local().size(), 1u);
    EXPECT_FALSE(sync->IsDirty());
    chars.ApplyModification("a");
    EXPECT_TRUE(sync->IsDirty());
}

TEST_F(CharactersControllerTest, QueriesByRarityAndLocalEntryCreation) {
    Collection() = {Card("a", ECharState::Collection, 10), Card("b", ECharState::Collection, 20),
                    Card("c", ECharState::Collection, 99)};
    auto& chars = Make();
    // Library id 99 is unknown and counts as Common, so "c" is found along with "a", in the order
    // of the collection.
    const auto common = chars.GetCollectionByRarity(ECharacterRarityType::Common);
    ASSERT_EQ(common.size(), 2u);
    EXPECT_EQ(common[0].Id, "a");
    EXPECT_EQ(common[1].Id, "c");
    EXPECT_EQ(chars.GetLocalCharacter("a", false), nullptr);
    // The flag decides whether a missing entry is created. A new one starts with both arenas at
    // -1, meaning none is chosen.
    const auto* entry = chars.GetLocalCharacter("a", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SelectedArenaId, -1);
    EXPECT_EQ(entry->LastSelectedArenaId, -1);
    EXPECT_EQ(chars.GetSelectedCharacter("a"), nullptr);
}

}  // namespace
}  // namespace kestrune
