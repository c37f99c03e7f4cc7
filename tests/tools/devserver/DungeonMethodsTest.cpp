/*
 * Drives the dungeon methods of a running server through a client and checks both the answers and
 * the player's stored record. A run follows one path: dungeon.start creates it,
 * dungeon.processBoss takes the bosses in index order with a drop for each, and dungeon.complete
 * gives the last drop once no boss is left. Fixture tests keep one registered player throughout,
 * so each step rests on the calls before it. The seed test stands apart and starts two servers of
 * its own.
 */
#include "GameMethodTest.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::devserver::testing {
namespace {

class DungeonMethodsTest : public GameMethodTest {
protected:
    // Arguments for a fight with the player's first card and no revives. The cards travel as JSON
    // text inside a string, so user 12 would send ["12-1"].
    DevServerClient::Pairs Boss(const char* dungeon, const char* boss) {
        return {{"dungeonId", dungeon},
                {"bossIndex", boss},
                {"revives", "0"},
                {"cards", "[\"" + FirstCard() + "\"]"}};
    }
    json::Value Runs() { return Stored()["dungeons"]; }
};

TEST_F(DungeonMethodsTest, StartsOnlyOpenDungeons) {
    EXPECT_EQ(Ok("dungeon.get")["dungeons"], json::Value::array());
    // An unknown id is refused even by dungeon.get, while a known dungeon without a run, such as 2
    // below, is answered with an empty list.
    ExpectRefused({
        {"dungeon.start", {{"dungeonId", "99"}}},
        {"dungeon.start", {{"dungeonId", "2"}}},  // its previous dungeon is not completed
        {"dungeon.start", {{"dungeonId", "3"}}},  // its dates have passed
        {"dungeon.start", {{"dungeonId", "one"}}, kUnreadable},
        {"dungeon.get", {{"dungeonId", "99"}}},
    });
    const json::Value started = Ok("dungeon.start", {{"dungeonId", "1"}})["dungeons"];
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["id"], 1);
    ExpectStamp(started[0]["startStamp"]);
    EXPECT_EQ(started[0]["mainDropComplete"], false);
    EXPECT_EQ(started[0]["bossData"], json::Value::array());
    // Runs() reads the record back through "user.my", so this shows that the run was stored and
    // not just answered.
    EXPECT_EQ(Runs(), started);
    EXPECT_EQ(Ok("dungeon.get", {{"dungeonId", "1"}})["dungeons"], started);
    EXPECT_EQ(Ok("dungeon.get", {{"dungeonId", "2"}})["dungeons"], json::Value::array());

    // A run still going is answered as it is.
    Pass(3600);
    // Equality covers startStamp too: an hour later a second start must not renew it, or players
    // could prolong a run.
    EXPECT_EQ(Ok("dungeon.start", {{"dungeonId", "1"}})["dungeons"], started);
}

TEST_F(DungeonMethodsTest, BeatsTheBossesInOrderThenGivesTheFinalReward) {
    Ok("dungeon.start", {{"dungeonId", "1"}});
    // No run has a beaten boss yet, so only index 0 of dungeon 1 can be fought. A card list
    // holding a number gets the unreadable code, while an empty list or a card the player lacks
    // gets the ordinary refusal.
    ExpectRefused({
        {"dungeon.processBoss", Boss("1", "1")},  // not the next boss
        {"dungeon.processBoss", Boss("1", "2")},
        {"dungeon.processBoss", Boss("2", "0")},  // not started
        {"dungeon.processBoss",
         {{"dungeonId", "1"}, {"bossIndex", "0"}, {"revives", "0"}, {"cards", "[\"other-1\"]"}}},
        {"dungeon.processBoss",
         {{"dungeonId", "1"}, {"bossIndex", "0"}, {"revives", "0"}, {"cards", "[]"}}},
        {"dungeon.processBoss",
         {{"dungeonId", "1"}, {"bossIndex", "0"}, {"revives", "-1"}, {"cards", "[]"}}},
        {"dungeon.processBoss",
         {{"dungeonId", "1"}, {"bossIndex", "0"}, {"revives", "0"}, {"cards", "[1]"}},
         kUnreadable},
        {"dungeon.complete", {{"dungeonId", "1"}}},  // bosses left
    });

    const json::Value first = Ok("dungeon.processBoss", Boss("1", "0"));
    EXPECT_EQ(first["drop"], json::Value::parse(R"([{"id":2,"currency2":300}])"));
    ASSERT_EQ(first["dungeons"].size(), 1u);
    const json::Value boss = first["dungeons"][0]["bossData"][0];
    EXPECT_EQ(boss["index"], 0);
    EXPECT_EQ(boss["bossDropComplete"], true);
    ASSERT_EQ(boss["charactersData"].size(), 1u);
    EXPECT_EQ(boss["charactersData"][0]["id"], FirstCard());
    // The fixture sets no seed, so the hp left is checked as a range; a card that won keeps at
    // least 1.
    const auto hp = boss["charactersData"][0]["hp"].get<std::int64_t>();
    EXPECT_TRUE(hp >= 1 && hp <= 100) << hp;
    EXPECT_EQ(Runs(), first["dungeons"]);
    // The drop of 300 is added to the 600 the player had before the fight.
    EXPECT_EQ(Stored()["currency"]["currency2"], 900);
    ExpectRefused({{"dungeon.processBoss", Boss("1", "0")}});  // beaten already

    const json::Value second = Ok("dungeon.processBoss", Boss("1", "1"));
    EXPECT_EQ(second["drop"], json::Value::parse(R"([{"id":2,"currency2":600}])"));
    EXPECT_EQ(second["dungeons"][0]["bossData"].size(), 2u);
    // The run now holds indexes 0 and 1, so index 2 is next in order and is refused only because
    // the dungeon has two bosses.
    ExpectRefused({{"dungeon.processBoss", Boss("1", "2")}});  // there is no third

    const json::Value done = Ok("dungeon.complete", {{"dungeonId", "1"}});
    EXPECT_EQ(done["dungeons"][0]["mainDropComplete"], true);
    EXPECT_EQ(done["drop"], json::Value::parse(R"([{"id":1,"currency1":50},
        {"id":4,"modifiers":[{"id":5,"count":1,"parts":0}]}])"));
    const json::Value stored = Stored();
    // 10 from the start plus the final drop of 50.
    EXPECT_EQ(stored["currency"]["currency1"], 60);
    EXPECT_EQ(stored["dungeons"], done["dungeons"]);
    // The completed run stays in the record with mainDropComplete set, and a repeated call must
    // not pay the reward again.
    ExpectRefused({{"dungeon.complete", {{"dungeonId", "1"}}}});

    // The next dungeon opens with this one completed.
    EXPECT_EQ(Ok("dungeon.start", {{"dungeonId", "2"}})["dungeons"][0]["id"], 2);
}

TEST_F(DungeonMethodsTest, ARunEndsWithItsDuration) {
    Ok("dungeon.start", {{"dungeonId", "1"}});
    // After 72 hours the run is over, so even its next boss, index 0, is refused until the dungeon
    // is started again.
    Pass(72 * 3600);
    ExpectRefused({{"dungeon.processBoss", Boss("1", "0")}});
    // Started again, it is a new run.
    const json::Value again = Ok("dungeon.start", {{"dungeonId", "1"}})["dungeons"];
    ExpectStamp(again[0]["startStamp"], 72 * 3600);
    Ok("dungeon.processBoss", Boss("1", "0"));
}

TEST_F(DungeonMethodsTest, CheatsMoveAndClearTheProgress) {
    Ok("dungeon.start", {{"dungeonId", "1"}});
    const json::Value won = Ok("dungeon.hackDefeatBoss", {{"dungeonId", "1"}, {"bossIndex", "0"}});
    EXPECT_EQ(won["drop"], json::Value::parse(R"([{"id":2,"currency2":300}])"));
    // A boss beaten by the cheat has no fight behind it, so no card hp is recorded, though the
    // drop is the same as for a real win.
    EXPECT_EQ(won["dungeons"][0]["bossData"][0]["charactersData"], json::Value::array());

    const json::Value moved =
        Ok("dungeon.hackProgress", {{"dungeonId", "1"}, {"bossIndex", "2"}})["dungeons"];
    // The index given to hackProgress is the number of bosses that count as beaten: 2 yields
    // entries 0 and 1, and 0 below yields a run with none.
    EXPECT_EQ(moved[0]["bossData"].size(), 2u);
    EXPECT_EQ(moved[0]["bossData"][1]["bossDropComplete"], true);

    const json::Value cleared =
        Ok("dungeon.hackClearBossProgress", {{"dungeonId", "1"}, {"bossIndex", "1"}})["dungeons"];
    EXPECT_EQ(cleared[0]["bossData"].size(), 1u);
    EXPECT_EQ(Runs(), cleared);

    // The progress cheat starts a dungeon that was not.
    Ok("dungeon.hackProgress", {{"dungeonId", "3"}, {"bossIndex", "0"}});
    EXPECT_EQ(Runs().size(), 2u);
    const json::Value left = Ok("dungeon.hackClearProgress", {{"dungeonId", "1"}})["dungeons"];
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["id"], 3);
    EXPECT_EQ(Runs(), left);

    // By now only dungeon 3 has a run, with no boss beaten. Its boss 1 is therefore out of order,
    // 5 lies beyond its bosses, and dungeon 1 has no progress left to clear.
    ExpectRefused({
        {"dungeon.hackDefeatBoss", {{"dungeonId", "3"}, {"bossIndex", "1"}}},
        {"dungeon.hackProgress", {{"dungeonId", "3"}, {"bossIndex", "5"}}},
        {"dungeon.hackClearBossProgress", {{"dungeonId", "1"}, {"bossIndex", "0"}}},
        {"dungeon.hackClearProgress", {{"dungeonId", "77"}}},
    });
}

TEST(DungeonSeedTest, TheSameSeedGivesTheSameFight) {
    testsupport::DevServerProcess::Options options;
    options.extraArgs = {"--seed", "7"};
    json::Value fights[2];
    for (auto& fight : fights) {
        // Each pass has its own server, gone before the next one starts, so both fights begin from
        // the same seed and a new player. The compared data holds card ids built from the user id,
        // so that id must repeat as well.
        testsupport::DevServerProcess server(options);
        DevServerClient client(server);
        client.Register();
        ASSERT_EQ(client.Call("dungeon.start", {{"dungeonId", "1"}}).ErrorCode(), 0);
        const auto beaten = client.Call(
            "dungeon.processBoss", {{"dungeonId", "1"},
                                    {"bossIndex", "0"},
                                    {"revives", "1"},
                                    {"cards", "[\"" + std::to_string(client.userId) + "-1\"]"}});
        ASSERT_EQ(beaten.ErrorCode(), 0) << beaten.body;
        fight = beaten.Response()["dungeons"][0]["bossData"][0]["charactersData"];
    }
    EXPECT_EQ(fights[0], fights[1]);
    // Two empty lists would also be equal, so this makes sure there was a fight to compare.
    EXPECT_FALSE(fights[0].empty());
}

}  // namespace
}  // namespace kestrune::devserver::testing
