/*
 * Plays battles and bets against a dev server and checks the answers, the stored player record and
 * the events the server reports. The fixture tests share one pattern: Ok makes a call that must
 * succeed, After moves the server's clock and hands back events, EventOf picks one event out by
 * type, and Record reads what the player then holds. Winners are normally drawn at random, so
 * expectations branch on the winner the event names. The two plain tests at the end start servers
 * of their own, because they need particular command-line options: a fixed seed, or altered
 * fixture data that settles the winner.
 */
#include "PlayerActionTest.h"

#include "support/DevServerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace kestrune::devserver::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::DevServerProcess;

// Event types, matched against the "type" field of the events the server sends.
constexpr int kBattleDone = 3;
constexpr int kRecoveryDone = 1;
constexpr int kBetWinner = 8;
constexpr int kBetLoser = 9;
constexpr int kBetReward = 10;

// The reference returned points into `record`, so the record must outlive its use: a temporary is
// fine within one expression, but a card kept longer needs the record in a local. An unknown id
// throws, so a lookup that fails cannot pass for an empty card.
const json::Value& CardOf(const json::Value& record, const std::string& id) {
    for (const auto& card : record.at("cards")) {
        if (card.value("id", std::string()) == id) return card;
    }
    throw std::runtime_error("no card " + id);
}

// Energy left in the record, as a plain integer. A record without the field throws instead of
// reading as zero.
std::int64_t Energy(const json::Value& record) {
    return record.at("energy").at("current").get<std::int64_t>();
}

// Adds nothing to its base; it gives these tests a suite name of their own, and `client` and
// `server` are inherited.
class BattleMethodsTest : public PlayerActionTest {};

TEST_F(BattleMethodsTest, ABattleRunsOnTheServerClockIntoRestAndBack) {
    const auto created = Ok(
        "battle.create", {{"charId", FirstCard()}, {"arenaId", "1"}, {"arenaQuestionIndex", "-1"}});
    const std::string battleId = created.value("battleId", std::string());
    ASSERT_FALSE(battleId.empty());
    // Sending a card earns the level's send drop.
    ASSERT_EQ(created["drop"].size(), 1u);
    // The only XP this player has is the send drop, which is why the record read next shows the
    // same 2.
    EXPECT_EQ(created["drop"][0]["userXp"], 2);
    const json::Value sent = Record();
    EXPECT_EQ(sent["xp"], 2);
    // The card's state goes 4 while fighting, 5 while resting after the battle, and back to 3 once
    // rested; the test follows it through all three.
    EXPECT_EQ(CardOf(sent, FirstCard())["state"], 4);
    EXPECT_EQ(CardOf(sent, FirstCard())["battleId"], battleId);

    const auto info = Ok("battle.getInfo", {{"battleId", battleId}});
    EXPECT_EQ(info["status"], 1);
    EXPECT_EQ(info["winner"], "");
    EXPECT_EQ(info["battleType"], "bot");
    ASSERT_EQ(info["cards"].size(), 2u);
    EXPECT_EQ(info["cards"][0]["id"], FirstCard());
    // The rival is no player's card: its owner id is 0, which fits the "bot" battle type.
    EXPECT_EQ(info["cards"][1]["userId"], 0);
    EXPECT_EQ(info["completeStamp"].get<std::int64_t>() - info["createStamp"].get<std::int64_t>(),
              600);
    // Keys with a leading underscore must not reach the client.
    for (const auto& [key, value] : info.items()) EXPECT_FALSE(key.starts_with("_")) << key;

    // Not over before its time.
    EXPECT_EQ(EventOf(After(300), kBattleDone), nullptr);
    // The second 300 seconds bring the clock to the battle's full 600, so the event has to come
    // right at the completion time and not some time after it. `events` has to stay a named local,
    // since `done` points into it.
    const json::Value events = After(300);
    const json::Value* done = EventOf(events, kBattleDone);
    ASSERT_NE(done, nullptr) << events;
    // No seed is set here, so either card may win. Everything that depends on the result is
    // checked against this flag.
    const bool won = (*done)["winner"] == FirstCard();
    EXPECT_EQ((*done)["targetId"], battleId);
    EXPECT_EQ((*done)["userId"], client.userId);
    ASSERT_EQ((*done)["drop"].size(), 2u);
    EXPECT_EQ((*done)["drop"][0]["currency2"], won ? 25 : 6);
    const json::Value fought = Record();
    const json::Value& card = CardOf(fought, FirstCard());
    EXPECT_EQ(card["state"], 5);
    EXPECT_EQ(card[won ? "win" : "lost"], 1);
    EXPECT_EQ(fought[won ? "win" : "lost"], 1);
    // The battle's drop comes on top of 600: 625 after a win, 606 after a loss.
    EXPECT_EQ(fought["currency"]["currency2"], 500 + 100 + (won ? 25 : 6));
    EXPECT_EQ(Ok("battle.getInfo", {{"battleId", battleId}})["status"], 2);

    // The rest starts at the battle's end.
    EXPECT_EQ(EventOf(After(800), kRecoveryDone), nullptr);
    // 800 seconds after the battle the card still rests; 100 more and it is done. The recovery
    // time therefore lies above 800 and at most 900 seconds.
    ASSERT_NE(EventOf(After(100), kRecoveryDone), nullptr);
    EXPECT_EQ(CardOf(Record(), FirstCard())["state"], 3);
}

TEST_F(BattleMethodsTest, RefusesBattlesTheCardCannotFight) {
    DevServerClient other(server);
    other.Register();
    // A card id is its owner's user id followed by a number, so the other player's first card can
    // be named without asking for it.
    const std::string strangerCard = std::to_string(other.userId) + "-1";
    const auto send = [&](const std::string& card, const char* arena, const char* question) {
        return DevServerClient::Pairs{
            {"charId", card}, {"arenaId", arena}, {"arenaQuestionIndex", question}};
    };
    // A trailing 4 is the error code expected when an argument is missing or cannot be parsed.
    // Rows without it hold well-formed requests that the server turns down for what they ask, with
    // the helper's default expectation.
    ExpectRefused({
        {"another player's card", "battle.create", send(strangerCard, "1", "-1")},
        {"unknown arena", "battle.create", send(FirstCard(), "99", "-1")},
        {"arena switched off", "battle.create", send(FirstCard(), "5", "-1")},
        {"no such question", "battle.create", send(FirstCard(), "2", "1")},
        {"arena no number", "battle.create", send(FirstCard(), "one", "-1"), 4},
        {"no card named", "battle.create", {{"arenaId", "1"}, {"arenaQuestionIndex", "-1"}}, 4},
        {"unknown battle", "battle.getInfo", {{"battleId", "b000000000000"}}},
        {"no battle id", "battle.getInfo", {}, 4},
    });
    // Succeeds with the very card refused above, which shows that the refusals left it free. From
    // here on it is fighting, which both rows below depend on.
    Ok("battle.create", send(FirstCard(), "1", "0"));
    ExpectRefused({
        {"card already fighting", "battle.create", send(FirstCard(), "1", "-1")},
        {"tutorial battle of a fighting card", "tutorial.createTutorialBattle",
         send(FirstCard(), "1", "-1")},
    });
}

TEST_F(BattleMethodsTest, BetsSpendEnergyCountTowardTheRewardAndPayOutAtTheEnd) {
    const auto active = Ok("battle.getActive", {{"count", "3"}, {"minTime", "30"}});
    ASSERT_EQ(active["battles"].size(), 3u);
    // A copy, used long after the call: later checks need the id and the cards as they were first
    // offered.
    const json::Value battle = active["battles"][0];
    EXPECT_EQ(battle["status"], 1);
    ASSERT_EQ(battle["cards"].size(), 2u);
    const std::string pick = battle["cards"][0]["id"];

    const auto bet =
        Ok("battle.bet", {{"battleId", battle["id"]}, {"charId", pick}, {"count", "6"}});
    EXPECT_EQ(bet["status"], 1);
    const json::Value record = Record();
    // The player starts with 34 energy and each bet costs one: 34 - 6 = 28. The other energy
    // figures in these tests start from the same 34.
    EXPECT_EQ(Energy(record), 28);
    EXPECT_EQ(record["totalBets"], 6);
    EXPECT_EQ(record["energySpendTotal"], 6);
    // The first chest of the programme takes five bets; the sixth counts toward the next.
    const json::Value* chest = EventOf(bet["events"], kBetReward);
    ASSERT_NE(chest, nullptr) << bet["events"];
    EXPECT_EQ((*chest)["progress"], 0);
    EXPECT_EQ((*chest)["drop"][0]["currency2"], 200);
    // Six bets against a chest of five: the chest pays out, the index moves from 0 to 1, and 6 - 5
    // = 1 bet is carried over. The event itself reports progress 0, without that remainder.
    EXPECT_EQ(record["betRewardData"]["progress"], 1);
    EXPECT_EQ(record["betRewardData"]["index"], 1);
    EXPECT_EQ(bet["user"]["betRewardData"], record["betRewardData"]);
    EXPECT_EQ(record["currency"]["currency2"], 500 + 100 + 200);

    // A battle bet on is not offered again.
    // The answer in a local: a range over a part of a temporary outlives the temporary.
    const json::Value afterBet = Ok("battle.getActive", {{"count", "10"}, {"minTime", "30"}});
    for (const auto& offered : afterBet["battles"]) EXPECT_NE(offered["id"], battle["id"]);

    const json::Value events = After(600);
    const json::Value* outcome = EventOf(events, kBetWinner);
    // The outcome arrives under one of two types, depending on a random result, so both are tried
    // before the test gives up.
    if (outcome == nullptr) outcome = EventOf(events, kBetLoser);
    ASSERT_NE(outcome, nullptr) << events;
    EXPECT_EQ((*outcome)["targetId"], battle["id"]);
    const bool won = (*outcome)["winner"] == pick;
    EXPECT_EQ((*outcome)["type"], won ? kBetWinner : kBetLoser);
    // A lost bet still gets its event, but with an empty drop list; a won one has exactly one
    // drop.
    EXPECT_EQ((*outcome)["drop"].size(), won ? 1u : 0u);
    if (won) {
        EXPECT_EQ((*outcome)["drop"][0]["currency2"], 30);
    }
    // The votes of the card bet on count the bet.
    EXPECT_GE((*outcome)["bets"][0].get<std::int64_t>(), 6);

    // Bets on an ended battle expire and take nothing.
    const DevServerClient::Pairs late = {
        {"battleId", battle["id"]}, {"charId", pick}, {"count", "1"}};
    // The energy is read again just before the late bet, because it has been coming back while the
    // clock moved and is no longer 28.
    const auto before = Store();
    const auto expired = Ok("battle.bet", late);
    // A late bet is answered as a successful call, not refused. Status 2 is the same value
    // battle.getInfo gives for an ended battle.
    EXPECT_EQ(expired["status"], 2);
    EXPECT_EQ(Energy(Record()), Energy(before.record));
    EXPECT_EQ(Record()["totalBets"], 6);
}

TEST_F(BattleMethodsTest, EnergySpentFromFullComesBackOnTheServerClock) {
    const auto active = Ok("battle.getActive", {{"count", "1"}, {"minTime", "0"}});
    ASSERT_EQ(active["battles"].size(), 1u);
    const json::Value& battle = active["battles"][0];
    Ok("battle.bet",
       {{"battleId", battle["id"]}, {"charId", battle["cards"][1]["id"]}, {"count", "10"}});
    EXPECT_EQ(Energy(Record()), 24);
    // One energy every 300 seconds from the moment of spending.
    After(290);
    EXPECT_EQ(Energy(Record()), 24);
    After(320);
    // 290 + 320 = 610 seconds since spending hold two full steps of 300, so 24 + 2 = 26; the third
    // is due only at 900. Counting afresh from the last reading would give 320 seconds and just
    // one step.
    EXPECT_EQ(Energy(Record()), 26);
}

TEST_F(BattleMethodsTest, RefusesBetsThePlayerCannotMake) {
    // The player's own battle has to be running before the "own battle" row can bet on it.
    const auto own = Ok("battle.create",
                        {{"charId", FirstCard()}, {"arenaId", "1"}, {"arenaQuestionIndex", "-1"}});
    const auto active = Ok("battle.getActive", {{"count", "1"}, {"minTime", "30"}});
    ASSERT_EQ(active["battles"].size(), 1u);
    const std::string id = active["battles"][0]["id"];
    const std::string card = active["battles"][0]["cards"][0]["id"];
    const auto tutorial =
        Ok("tutorial.createTutorialBetBattle", {{"count", "1"}, {"arenas", "[]"}});
    const std::string tutorialId = tutorial["battleIds"][0];
    // A bet of 35 is one more than the full 34, and 0 is one below the smallest bet, so these rows
    // test both edges of the amount.
    ExpectRefused({
        {"unknown battle", "battle.bet", {{"battleId", "b1"}, {"charId", card}, {"count", "1"}}},
        {"card not in the battle",
         "battle.bet",
         {{"battleId", id}, {"charId", FirstCard()}, {"count", "1"}}},
        {"nothing bet", "battle.bet", {{"battleId", id}, {"charId", card}, {"count", "0"}}},
        {"more than the energy",
         "battle.bet",
         {{"battleId", id}, {"charId", card}, {"count", "35"}}},
        {"own battle",
         "battle.bet",
         {{"battleId", own["battleId"]}, {"charId", FirstCard()}, {"count", "1"}}},
        {"tutorial battle",
         "battle.bet",
         {{"battleId", tutorialId}, {"charId", card}, {"count", "1"}}},
        {"count no number", "battle.bet", {{"battleId", id}, {"charId", card}, {"count", "x"}}, 4},
        {"too many battles asked", "battle.getActive", {{"count", "101"}, {"minTime", "30"}}},
    });
}

TEST_F(BattleMethodsTest, TheTutorialBattleIsWonAndNeedsNoRest) {
    const auto created =
        Ok("tutorial.createTutorialBattle",
           {{"charId", FirstCard()}, {"arenaId", "2"}, {"arenaQuestionIndex", "-1"}});
    const std::string battleId = created["battleId"];
    EXPECT_EQ(CardOf(Record(), FirstCard())["state"], 4);
    const auto info = Ok("battle.getInfo", {{"battleId", battleId}});
    // A tutorial battle lasts 20 seconds, against 600 for the ordinary one.
    EXPECT_EQ(info["completeStamp"].get<std::int64_t>() - info["createStamp"].get<std::int64_t>(),
              20);
    const json::Value events = After(20);
    const json::Value* done = EventOf(events, kBattleDone);
    ASSERT_NE(done, nullptr) << events;
    EXPECT_EQ((*done)["winner"], FirstCard());
    // The end of the battle and the end of the rest arrive in the same batch of events, so the
    // card goes from 4 to 3 with no further move of the clock.
    EXPECT_NE(EventOf(events, kRecoveryDone), nullptr);
    EXPECT_EQ(CardOf(Record(), FirstCard())["state"], 3);
    EXPECT_EQ(Record()["win"], 1);
}

TEST_F(BattleMethodsTest, TutorialBetsWinAndACompletingBetEndsItsBattle) {
    const auto created =
        Ok("tutorial.createTutorialBetBattle",
           {{"count", "2"},
            {"arenas",
             R"([{"arenaId":1,"arenaQuestionIndex":0},{"arenaId":4,"arenaQuestionIndex":1}])"}});
    ASSERT_EQ(created["battleIds"].size(), 2u);
    const std::string first = created["battleIds"][0];
    const std::string second = created["battleIds"][1];
    // The second battle is the one looked up, to show that the arena list is applied in order, one
    // entry to a battle.
    const auto secondInfo = Ok("battle.getInfo", {{"battleId", second}});
    EXPECT_EQ(secondInfo["arenaId"], 4);
    EXPECT_EQ(secondInfo["arenaQuestionIndex"], 1);
    // Tutorial battles are the player's own to bet on: not offered to anyone.
    const json::Value active = Ok("battle.getActive", {{"count", "10"}, {"minTime", "0"}});
    for (const auto& offered : active["battles"]) {
        EXPECT_NE(offered["id"], first);
        EXPECT_NE(offered["id"], second);
    }

    const std::string pick = Ok("battle.getInfo", {{"battleId", first}})["cards"][1]["id"];
    const auto open =
        Ok("tutorial.betBattle",
           {{"battleId", first}, {"charId", pick}, {"complete", "false"}, {"count", "2"}});
    EXPECT_EQ(open["status"], 1);
    // With "complete" false the bet is taken and the battle stays open, so no win is reported yet.
    EXPECT_EQ(EventOf(open["events"], kBetWinner), nullptr);
    const std::string secondPick = secondInfo["cards"][0]["id"];
    const auto last =
        Ok("tutorial.betBattle",
           {{"battleId", second}, {"charId", secondPick}, {"complete", "true"}, {"count", "2"}});
    // With "complete" true the win comes in the answer to the bet itself; the clock is not moved.
    // The two bets pick different positions, the second card and then the first.
    const json::Value* won = EventOf(last["events"], kBetWinner);
    ASSERT_NE(won, nullptr) << last["events"];
    EXPECT_EQ((*won)["winner"], secondPick);
    // Two bets of 2 each: 34 - 4 = 30.
    EXPECT_EQ(Energy(Record()), 30);
    EXPECT_EQ(Record()["totalBets"], 4);

    EXPECT_EQ(Ok("tutorial.finishBets")["tutorialBetComplete"], true);
    EXPECT_EQ(Record()["tutorialBetComplete"], true);
    // A repeated call succeeds and leaves the flag set.
    EXPECT_EQ(Ok("tutorial.finishBets")["tutorialBetComplete"], true);

    DevServerClient other(server);
    other.Register();
    const auto normal = Ok("battle.getActive", {{"count", "1"}, {"minTime", "0"}});
    const std::string normalId = normal["battles"][0]["id"];
    const std::string normalCard = normal["battles"][0]["cards"][0]["id"];
    // These rows need an ordinary battle from the public offer beside the tutorial ones. A count
    // of 21 is too many, text that is not a JSON list and an entry without its arena id are
    // malformed (4), while an arena id that merely does not exist is an ordinary refusal.
    ExpectRefused({
        {"normal battle",
         "tutorial.betBattle",
         {{"battleId", normalId}, {"charId", normalCard}, {"complete", "false"}, {"count", "1"}}},
        {"complete no flag",
         "tutorial.betBattle",
         {{"battleId", first}, {"charId", pick}, {"complete", "yes"}, {"count", "1"}},
         4},
        {"too many battles",
         "tutorial.createTutorialBetBattle",
         {{"count", "21"}, {"arenas", "[]"}}},
        {"arenas no list",
         "tutorial.createTutorialBetBattle",
         {{"count", "1"}, {"arenas", "{"}},
         4},
        {"arena without id",
         "tutorial.createTutorialBetBattle",
         {{"count", "1"}, {"arenas", R"([{"arenaQuestionIndex":0}])"}},
         4},
        {"unknown arena",
         "tutorial.createTutorialBetBattle",
         {{"count", "1"}, {"arenas", R"([{"arenaId":99,"arenaQuestionIndex":0}])"}}},
    });
    // Another player cannot bet on this player's tutorial battles.
    ExpectRefused(
        {{"someone else's tutorial battle",
          "tutorial.betBattle",
          {{"battleId", first}, {"charId", pick}, {"complete", "false"}, {"count", "1"}}}},
        &other);
}

TEST(BattleSeedTest, TheSameSeedGivesTheSameOutcomes) {
    DevServerProcess::Options options;
    options.extraArgs = {"--seed", "7"};
    std::vector<std::string> outcomes;
    // Each round starts a new server and registers a new player, then makes the same calls in the
    // same order, so that the two rounds can be compared draw by draw.
    for (int run = 0; run < 2; ++run) {
        DevServerProcess server(options);
        DevServerClient client(server);
        client.Register();
        const std::string card = std::to_string(client.userId) + "-1";
        const auto created = client.Call(
            "battle.create", {{"charId", card}, {"arenaId", "1"}, {"arenaQuestionIndex", "-1"}});
        ASSERT_EQ(created.ErrorCode(), 0) << created.body;
        const auto active = client.Call("battle.getActive", {{"count", "2"}, {"minTime", "0"}});
        ASSERT_EQ(active.ErrorCode(), 0) << active.body;
        // Moves the clock by the full 600 seconds an arena 1 battle takes, so the sync that
        // follows can report the winner.
        client.Call("user.timehack", {{"time", "600"}});
        const auto synced = client.Call("user.sync", {{"stamp", "0"}});
        ASSERT_EQ(synced.ErrorCode(), 0) << synced.body;
        std::string outcome = created.Response()["battleId"].get<std::string>();
        // What was drawn, without the stamps of the moment.
        for (const auto& battle : active.Response()["battles"]) {
            for (const auto& card : battle["cards"])
                outcome += " " + card["id"].get<std::string>() + ":" + json::Dump(card["libId"]) +
                           ":" + json::Dump(card["age"]) + ":" + json::Dump(battle["arenaId"]);
        }
        // An event without a winner still adds a space, so a differing number of events also makes
        // the strings differ.
        for (const auto& event : synced.Response()["events"])
            outcome += " " + event.value("winner", std::string());
        outcomes.push_back(outcome);
    }
    // A failed ASSERT in the loop leaves the test at once, so both entries exist when this line is
    // reached.
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

// The fixtures' "arenaWinner" fixes who wins a battle of the player's card, whatever the seed
// draws: the card, or the server-made rival.
TEST(BattleWinnerFixtureTest, TheFixturesFixWhoWinsTheArena) {
    // `arenaWinner` is the value written into the fixtures, `cardWins` the result it must lead to.
    struct Case {
        const char* arenaWinner;
        bool cardWins;
    };
    for (const Case& c : {Case{"card", true}, Case{"rival", false}}) {
        // Several seeds for each setting, so that agreement cannot come from one lucky draw.
        for (const char* seed : {"1", "2", "3"}) {
            // The process id keeps test processes running side by side out of each other's folder.
            // Within one process all six rounds use the same path, so it is removed at the end of
            // each round.
            const fs::path folder =
                fs::temp_directory_path() / ("kestrune-arena-winner-" + std::to_string(::getpid()));
            DevServerProcess::Options options;
            options.extraArgs = {"--seed", seed, "--data",
                                 testsupport::DevServerData::Copy(folder, [&](json::Value& f) {
                                     // The copy is edited before the server starts, and --data
                                     // then points the server at the copy, leaving the shared
                                     // fixtures untouched.
                                     f["game"]["arenaWinner"] = c.arenaWinner;
                                 }).string()};
            DevServerProcess server(options);
            DevServerClient client(server);
            client.Register();
            const std::string card = std::to_string(client.userId) + "-1";
            const auto created =
                client.Call("battle.create",
                            {{"charId", card}, {"arenaId", "1"}, {"arenaQuestionIndex", "-1"}});
            ASSERT_EQ(created.ErrorCode(), 0) << created.body;
            client.Call("user.timehack", {{"time", "600"}});
            const auto synced = client.Call("user.sync", {{"stamp", "0"}});
            ASSERT_EQ(synced.ErrorCode(), 0) << synced.body;
            // Held in a local so that begin() and end() belong to the same object and `done` stays
            // valid for the checks below.
            const json::Value events = synced.Response()["events"];
            const auto done = std::find_if(events.begin(), events.end(), [](const auto& e) {
                return e.value("type", 0) == kBattleDone;
            });
            ASSERT_NE(done, events.end()) << events;
            // Compares two truth values, so the "rival" case demands that the player's card did
            // not win, without having to know the rival's id.
            EXPECT_EQ((*done)["winner"] == card, c.cardWins)
                << c.arenaWinner << " seed " << seed << ": " << *done;
            fs::remove_all(folder);
        }
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
