/*
 * Plays the weekly and fixed quest methods and checks both the answers and the player's stored
 * record. A quest goes from state 1, open, to 2, done, and to 3, claimed: reported actions and
 * cheats finish it, and a reward call claims it. Claiming a weekly quest adds its points to the
 * week, and enough points open the week's chests. The server clock, moved on by Pass, opens
 * further days and ends the week. The last test needs no player and compares the week's plan with
 * the shipped library.
 */
#include "GameMethodTest.h"

#include "Fixtures.h"
#include "GameContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::devserver::testing {
namespace {

class QuestMethodsTest : public GameMethodTest {
protected:
    // Read from the store on each call, so it shows the week as the latest request left it.
    json::Value Week() { return Stored()["weekQuest"]; }
    // Looks through all seven days, open or not. An unknown id gives a null value, whose fields
    // then fail any comparison with a number.
    json::Value Quest(std::int64_t questId) {
        const json::Value week = Week();
        for (const auto& day : week["days"]) {
            for (const auto& quest : day["quests"]) {
                if (quest["questId"] == questId) return quest;
            }
        }
        return json::Value();
    }
    std::int64_t Coins() { return Stored()["currency"]["currency2"].get<std::int64_t>(); }
};

TEST_F(QuestMethodsTest, GeneratesAWeekOnceAndRefusesQuestsWithoutOne) {
    ExpectRefused({
        {"questWeek.questReward", {{"questId", "1"}}},
        {"questWeek.weekReward", {{"index", "0"}}},
        {"questWeek.complete", {}},
        {"questWeek.hackUnlockDay", {{"index", "1"}}},
        {"questWeek.adsQuest", {{"dayIndex", "0"}, {"questId", "1"}}},
    });
    // Without a week the reported actions change nothing.
    EXPECT_EQ(Ok("questWeek.buyChest")["weekQuestChanges"], json::Value::array());

    const json::Value generated = Ok("questWeek.generate");
    const json::Value week = generated["user"]["weekQuest"];
    EXPECT_EQ(week["libId"], 1);
    EXPECT_EQ(week["iteration"], 1);
    ExpectStamp(week["startStamp"]);
    EXPECT_EQ(week["endStamp"], week["startStamp"].get<std::int64_t>() + 7 * kDay);
    // Days count from 0, so a new week has just its first day open.
    EXPECT_EQ(week["lastAvailableDay"], 0);
    EXPECT_EQ(week["totalPoints"], 0);
    EXPECT_EQ(week["pointsDropIndexes"], json::Value::array());
    ASSERT_EQ(week["days"].size(), 7u);
    EXPECT_EQ(week["days"][0]["quests"][0],
              json::Value::parse(R"({"questId":1,"libId":9,"progress":0,"condition":1,
                 "points":10,"state":1,"drop":[{"id":2,"data":{"currency2":100}}]})"));
    EXPECT_EQ(week["days"][1]["quests"][0]["questId"], 11);
    // The week in the answer and the one in the store must be the same, not merely alike in the
    // fields checked above.
    EXPECT_EQ(Week(), week);

    // A running week stays as it is.
    Pass(3600);
    // An hour later the whole week still compares equal, startStamp included, so a repeated call
    // can't restart the week or wipe its progress.
    EXPECT_EQ(Ok("questWeek.generate")["user"]["weekQuest"], week);
}

TEST_F(QuestMethodsTest, ReportedActionsAdvanceTheOpenQuestsOfTheirKind) {
    Ok("questWeek.generate");
    struct Case {
        const char* method;
        const char* changes;
    };
    // Day 0: 1 buy a chest, 2 open two chests, 3 take a free gift, 4 share. Day 1's chest
    // quest (13) is not open yet.
    const std::vector<Case> cases = {
        {"questWeek.buyChest", R"([{"questId":1,"progress":1,"state":2}])"},
        {"questWeek.openChest", R"([{"questId":2,"progress":1,"state":1}])"},
        {"questWeek.openChest", R"([{"questId":2,"progress":2,"state":2}])"},
        {"questWeek.openChest", "[]"},
        {"questWeek.freeShop", R"([{"questId":3,"progress":1,"state":2}])"},
        {"questWeek.share", R"([{"questId":4,"progress":1,"state":2}])"},
        {"questWeek.buyChest", "[]"},
    };
    // The rows share one week and their order matters. Quest 2 needs two chests: the first opening
    // gives progress 1 in state 1, the second progress 2 in state 2, and the third changes nothing
    // because the quest is done.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.method);
        const json::Value changes = Ok(row.method)["weekQuestChanges"];
        const json::Value expected = json::Value::parse(row.changes);
        // Must stop the test on a mismatch, since the loop indexes changes by the positions of
        // expected.
        ASSERT_EQ(changes.size(), expected.size()) << changes.dump();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Only the keys named in the row are compared; a change may carry more, such as its
            // drop.
            for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(changes[i][key], value);
            EXPECT_EQ(Quest(changes[i]["questId"].get<std::int64_t>())["progress"],
                      changes[i]["progress"]);
        }
    }
    // Three chests were opened while day 1 was closed, and none of them counted for its quest.
    EXPECT_EQ(Quest(13)["progress"], 0);

    // Day 1 opened, its chest quest advances; a change carries the quest's reward as its one
    // alternative.
    Ok("questWeek.hackUnlockDay", {{"index", "1"}});
    // Quest 2 of day 0 is done already, so the same action now reports quest 13 alone.
    const json::Value change = Ok("questWeek.openChest")["weekQuestChanges"];
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0]["questId"], 13);
    EXPECT_EQ(change[0]["drop"],
              json::Value::parse(R"([{"drop":[{"id":2,"data":{"currency2":100}}]}])"));
}

TEST_F(QuestMethodsTest, ClaimsDoneQuestsOnceAndOpensChestsWithTheirPoints) {
    Ok("questWeek.generate");
    ExpectRefused({
        {"questWeek.questReward", {{"questId", "1"}}},  // not done
        {"questWeek.questReward", {{"questId", "99"}}},
        {"questWeek.questReward", {{"questId", "x"}}, kUnreadable},
        {"questWeek.weekReward", {{"index", "0"}}},  // 0 of 20 points
    });
    Ok("questWeek.buyChest");
    const std::int64_t coins = Coins();
    const json::Value reward = Ok("questWeek.questReward", {{"questId", "1"}});
    // A granted drop is flat, with the amount beside the id, whereas the quest's own drop keeps it
    // under "data".
    EXPECT_EQ(reward["drop"], json::Value::parse(R"([{"id":2,"currency2":100}])"));
    EXPECT_EQ(reward["events"], json::Value::array());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Quest(1)["state"], 3);
    EXPECT_EQ(Week()["totalPoints"], 10);
    ExpectRefused({{"questWeek.questReward", {{"questId", "1"}}}});

    // The list claims what is ready and leaves out the rest.
    Ok("questWeek.freeShop");
    Ok("questWeek.share");
    // Quest 1 is claimed already, 2 is not done and 99 doesn't exist. A single claim of any of
    // them would be refused, but the list skips them and still succeeds with 3 and 4, whose coins
    // and points are summed: the total goes from 10 to 30.
    const json::Value list = Ok("questWeek.questListReward", {{"ids", "[1,2,3,4,99]"}});
    EXPECT_EQ(list["drop"], json::Value::parse(R"([{"id":1,"currency1":5},
                                                  {"id":2,"currency2":150}])"));
    EXPECT_EQ(Week()["totalPoints"], 30);
    EXPECT_EQ(Quest(2)["state"], 1);

    const json::Value chest = Ok("questWeek.weekReward", {{"index", "0"}});
    EXPECT_EQ(chest["drop"], json::Value::parse(R"([{"id":2,"currency2":500}])"));
    // Opened chests are remembered by their index, and this one needed 20 of the 30 points.
    EXPECT_EQ(Week()["pointsDropIndexes"], json::Value::array({0}));
    ExpectRefused({
        {"questWeek.weekReward", {{"index", "0"}}},  // open already
        {"questWeek.weekReward", {{"index", "1"}}},  // 30 of 50 points
        {"questWeek.weekReward", {{"index", "3"}}},
        {"questWeek.weekReward", {{"index", "-1"}}},
        {"questWeek.questListReward", {{"ids", "[1"}}, kUnreadable},
    });
}

TEST_F(QuestMethodsTest, OpensADayForEachDayOfTheServerClock) {
    Ok("questWeek.generate");
    // The first two calls name the right day for quest 11, but day 1 is still closed. The third
    // names an open day that doesn't hold the quest.
    ExpectRefused({
        {"questWeek.adsQuest", {{"dayIndex", "1"}, {"questId", "11"}}},
        {"questWeek.progressQuest", {{"dayIndex", "1"}, {"questId", "11"}, {"progress", "1"}}},
        {"questWeek.adsQuest", {{"dayIndex", "0"}, {"questId", "11"}}},  // another day's
        {"questWeek.adsQuest", {{"dayIndex", "9"}, {"questId", "1"}}},
    });
    Pass(kDay);
    EXPECT_EQ(Week()["lastAvailableDay"], 1);
    const json::Value watched = Ok("questWeek.adsQuest", {{"dayIndex", "1"}, {"questId", "11"}});
    ASSERT_EQ(watched["weekQuestChanges"].size(), 1u);
    EXPECT_EQ(watched["weekQuestChanges"][0]["questId"], 11);
    EXPECT_EQ(watched["weekQuestChanges"][0]["state"], 2);
    // One watched ad leaves the quest at progress 2 and done, so the second call below has nothing
    // left to advance and is refused.
    EXPECT_EQ(Quest(11)["progress"], 2);
    ExpectRefused({{"questWeek.adsQuest", {{"dayIndex", "1"}, {"questId", "11"}}}});

    Ok("questWeek.progressQuest", {{"dayIndex", "1"}, {"questId", "12"}, {"progress", "2"}});
    EXPECT_EQ(Quest(12)["state"], 1);
    // A report of 2 left quest 12 open; 3 is what finishes it.
    Ok("questWeek.progressQuest", {{"dayIndex", "1"}, {"questId", "12"}, {"progress", "3"}});
    EXPECT_EQ(Quest(12)["state"], 2);
    ExpectRefused({
        {"questWeek.progressQuest", {{"dayIndex", "1"}, {"questId", "12"}, {"progress", "-1"}}},
    });

    // Three days later still only the days the clock reached are open, never past the last.
    Pass(3 * kDay);
    // One day and then three have passed since the start, which makes index 4 the latest open day.
    EXPECT_EQ(Week()["lastAvailableDay"], 4);
    // Fourteen days have passed by now, but the week has seven, so the index stops at 6. The ended
    // week also stays in the record until it is completed.
    Pass(10 * kDay);
    EXPECT_EQ(Week()["lastAvailableDay"], 6);
}

TEST_F(QuestMethodsTest, CompletesAnEndedWeekAndStartsTheNext) {
    Ok("questWeek.generate");
    Ok("questWeek.buyChest");
    // A week can't be completed while it runs, even with a done quest in it.
    ExpectRefused({{"questWeek.complete", {}}});

    // The end is startStamp + 7 * kDay, so the extra 1 puts the clock just past it.
    Pass(7 * kDay + 1);
    // Done quests of the ended week may still be claimed; nothing advances any more.
    EXPECT_EQ(Ok("questWeek.share")["weekQuestChanges"], json::Value::array());
    ExpectRefused({
        {"questWeek.adsQuest", {{"dayIndex", "0"}, {"questId", "2"}}},
        {"questWeek.progressQuest", {{"dayIndex", "0"}, {"questId", "2"}, {"progress", "2"}}},
    });
    // Quest 1 was finished by buyChest before the end, which is why it can still be claimed.
    EXPECT_EQ(Ok("questWeek.questListReward", {{"ids", "[1]"}})["drop"].size(), 1u);

    const json::Value next = Ok("questWeek.complete")["user"]["weekQuest"];
    EXPECT_EQ(next["iteration"], 2);
    // The next week starts at the clock's present time, which is 7 * kDay + 1 on from the
    // beginning of the test.
    ExpectStamp(next["startStamp"], 7 * kDay + 1);
    EXPECT_EQ(next["totalPoints"], 0);
    // The same quest was claimed a moment ago; in the new week it is open again.
    EXPECT_EQ(next["days"][0]["quests"][0]["state"], 1);
    EXPECT_EQ(Week(), next);
}

TEST_F(QuestMethodsTest, CheatsOpenDaysAndFinishQuests) {
    Ok("questWeek.generate");
    EXPECT_EQ(Ok("questWeek.hackUnlockDay", {{"index", "3"}}), json::Value::object());
    EXPECT_EQ(Week()["lastAvailableDay"], 3);
    Ok("questWeek.hackCompleteQuests", {{"questId", "31"}});
    // Finishing by cheat raises the progress along with the state, so the record looks like that
    // of a quest played to its end.
    EXPECT_EQ(Quest(31)["state"], 2);
    EXPECT_EQ(Quest(31)["progress"], 1);
    Ok("questWeek.hackCompleteDay", {{"dayIndex", "2"}});
    // The week in a local: a range over a part of a temporary outlives the temporary.
    const json::Value week = Week();
    for (const auto& quest : week["days"][2]["quests"]) EXPECT_EQ(quest["state"], 2);
    Ok("questWeek.questReward", {{"questId", "31"}});
    // A claimed quest stays claimed.
    Ok("questWeek.hackCompleteQuests", {{"questId", "31"}});
    EXPECT_EQ(Quest(31)["state"], 3);
    // Day indexes run from 0 to 6, so 7 is the first one past the end and -1 lies just below the
    // start.
    ExpectRefused({
        {"questWeek.hackUnlockDay", {{"index", "7"}}},
        {"questWeek.hackCompleteDay", {{"dayIndex", "-1"}}},
        {"questWeek.hackCompleteQuests", {{"questId", "77"}}},
    });
}

TEST_F(QuestMethodsTest, FixedQuestsAreClaimedOnceWhenDone) {
    ExpectRefused({
        {"fixedQuest.questReward", {{"questId", "1"}}},  // no progress yet
        {"fixedQuest.questReward", {{"questId", "42"}}},
        {"fixedQuest.progressQuest", {{"questId", "42"}, {"progress", "1"}}},
        {"fixedQuest.progressQuest", {{"questId", "2"}, {"progress", "-1"}}},
        {"fixedQuest.progressQuest", {{"questId", "2"}}, kUnreadable},
    });
    EXPECT_EQ(Ok("fixedQuest.progressQuest", {{"questId", "2"}, {"progress", "2"}}),
              json::Value::object());
    const json::Value fixed = Stored()["fixedQuests"];
    // An entry appears only once progress is reported: quest 1 was merely refused above and has
    // none.
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0]["id"], 2);
    EXPECT_EQ(fixed[0]["state"], 1);
    EXPECT_EQ(fixed[0]["progress"], 2);
    ExpectStamp(fixed[0]["lastUpdateStamp"]);
    ExpectRefused({{"fixedQuest.questReward", {{"questId", "2"}}}});
    Ok("fixedQuest.progressQuest", {{"questId", "2"}, {"progress", "3"}});
    EXPECT_EQ(Stored()["fixedQuests"][0]["state"], 2);

    const json::Value reward = Ok("fixedQuest.questReward", {{"questId", "2"}});
    EXPECT_EQ(reward, json::Value::parse(R"({"drop":[{"id":2,"currency2":300}]})"));
    // The reward adds 300 to the 600 coins the player had before, so this number depends on the
    // starting balance.
    EXPECT_EQ(Stored()["currency"]["currency2"], 900);
    EXPECT_EQ(Stored()["fixedQuests"][0]["state"], 3);
    ExpectRefused({{"fixedQuest.questReward", {{"questId", "2"}}}});
    // Progress reported later keeps it claimed.
    Ok("fixedQuest.progressQuest", {{"questId", "2"}, {"progress", "4"}});
    EXPECT_EQ(Stored()["fixedQuests"][0]["state"], 3);
    // The reported number replaces the stored one: after 2 and 3, a report of 4 gives 4 and not 9.
    EXPECT_EQ(Stored()["fixedQuests"][0]["progress"], 4);
}

// The week a new player gets is made of what the shipped game library holds.
TEST(WeekPlanTest, NamesTheLibrarysQuestsOnEveryDay) {
    // Uses the data folder of the source tree directly, without a server process.
    const Fixtures fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
    const GameContent library(fixtures);
    const json::Value& plan = fixtures.weekQuest;
    const json::Value* week = library.Item("questWeek", plan.value("libId", 0));
    // Must stop the test, as week is dereferenced at the end.
    ASSERT_NE(week, nullptr);
    ASSERT_EQ(plan.at("days").size(), 7u);
    std::int64_t points = 0;
    for (const auto& day : plan.at("days")) {
        EXPECT_FALSE(day.empty());
        for (const auto& quest : day) {
            EXPECT_NE(library.Item("quest", quest.at("libId").get<std::int64_t>()), nullptr)
                << quest;
            // A condition of 0 would be met before the player did anything.
            EXPECT_GE(quest.at("condition").get<std::int64_t>(), 1) << quest;
            points += quest.at("points").get<std::int64_t>();
        }
    }
    // Every chest of the week can be reached.
    EXPECT_GE(points, week->at("pointsDrop").back().at("points").get<std::int64_t>());
}

}  // namespace
}  // namespace kestrune::devserver::testing
