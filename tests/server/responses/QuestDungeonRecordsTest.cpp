/*
 * Checks how quest and dungeon answers are read from JSON, and how a stored dungeon takes over
 * newer progress. The reading tests follow values down through nested lists. The update test fixes
 * the rule that a newer record replaces the stored progress as a whole while the stored id stays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "server/responses/FixedQuestQuestRewardResponse.h"
#include "server/responses/QuestWeekHackCompleteDayResponse.h"
#include "server/responses/QuestWeekShareResponse.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {
namespace {

TEST(QuestRecords, QuestAnswersReadTheirBlocks) {
    const auto share = json::FromJson<QuestWeekShareResponse>(
        R"({"weekQuestChanges":[{"questId":3,"libId":8,"progress":1,"condition":1,"state":2}]})");
    EXPECT_EQ(share.weekQuestChanges->at(0).state, 2);
    // No drop was sent with this quest change, so the optional stays unset instead of becoming an
    // empty list.
    EXPECT_FALSE(share.weekQuestChanges->at(0).drop.has_value());

    const auto reward =
        json::FromJson<FixedQuestQuestRewardResponse>(R"({"drop":[{"id":3,"energy":5}]})");
    EXPECT_EQ(reward.drop->at(0).energy, 5);

    // The cheats answer with nothing; whatever the server sends is ignored.
    EXPECT_NO_THROW(json::FromJson<QuestWeekHackCompleteDayResponse>(R"({"ok":true})"));
}

TEST(DungeonRecords, ReadsTheBossTrack) {
    const auto answer = json::FromJson<DungeonProcessBossResponse>(R"({
      "dungeons": [{"id": 3, "startStamp": 1700000000, "mainDropComplete": false,
                    "bossData": [{"index": 0, "bossDropComplete": true},
                                 {"index": 1, "bossDropComplete": false,
                                  "charactersData": [{"id": "c1", "hp": 20, "attack": 7}]}]}],
      "drop": [{"id": 2, "currency2": 300}]})");
    const auto& dungeon = answer.dungeons->at(0);
    // Just the second boss lists its characters. The first one has no such key, which is accepted.
    EXPECT_EQ(dungeon.bossData->at(1).charactersData->at(0).attack, 7);
    EXPECT_EQ(answer.drop->at(0).currency2, 300);
}

TEST(DungeonRecords, UpdateTakesTheNewerProgressAndKeepsTheId) {
    auto stored = json::FromJson<UserDungeonItemResponse>(
        R"({"id":3,"startStamp":10,"bossData":[{"index":0,"bossDropComplete":true}]})");
    const auto newer = json::FromJson<UserDungeonItemResponse>(
        R"({"id":99,"startStamp":20,"mainDropComplete":true,
            "bossData":[{"index":0,"bossDropComplete":true},{"index":1,"bossDropComplete":true}]})");

    stored.Update(newer);
    // The newer record carries id 99, but the id names the stored entry and must not change.
    EXPECT_EQ(stored.id, 3);
    EXPECT_EQ(stored.startStamp, 20);
    EXPECT_TRUE(stored.mainDropComplete);
    // The newer list replaces the old one. Appending would give 1 + 2 = 3 entries.
    ASSERT_EQ(stored.bossData->size(), 2u);

    // This update carries an id and nothing else, and it still overwrites: the boss list becomes
    // empty but present, and mainDropComplete falls back from true to false. Callers must pass a
    // complete record, not a partial change.
    stored.Update(json::FromJson<UserDungeonItemResponse>(R"({"id":3})"));
    ASSERT_TRUE(stored.bossData.has_value());
    EXPECT_TRUE(stored.bossData->empty());
    EXPECT_FALSE(stored.mainDropComplete);
}

}  // namespace
}  // namespace kestrune
