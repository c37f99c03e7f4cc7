/*
 * Checks that battle, event and bet answers are read from JSON into their record types. The tests
 * separate three outcomes for a field: a value, a default or unset optional when the key is
 * missing, and a TypeError when the JSON type is wrong. Status fields stay plain integers in the
 * records and are cast to their enums by the reader.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/responses/BattleBetResponse.h"
#include "server/responses/BattleGetActiveResponse.h"
#include "server/responses/BetResultEnum.h"
#include "server/responses/EBattleStatus.h"
#include "server/responses/EventsCompleteResponse.h"
#include "server/responses/ResponseBattle.h"

namespace kestrune {
namespace {

TEST(BattleRecords, DropWithOneAmountLeavesTheRestZeroAndAbsent) {
    const auto drop = json::FromJson<ResponseDrop>(R"({"currency2":50})");
    EXPECT_EQ(drop.currency2, 50);
    EXPECT_EQ(drop.currency1 + drop.energy + drop.userXp + drop.id, 0);
    // Lists are optionals, so a missing key is told apart from an empty list. Amounts are plain
    // numbers and fall back to 0.
    EXPECT_FALSE(drop.modifiers || drop.cards || drop.slots || drop.cardXp);
}

TEST(BattleRecords, EventCarriesCardsDropsAndBets) {
    // The second event is deliberately sparse. One record type serves several kinds of event, so
    // fields that a kind does not use must be allowed to be missing.
    const auto answer = json::FromJson<EventsCompleteResponse>(R"({
      "events": [{"userId": 77, "id": "e9", "stamp": 1700000300, "status": 2, "type": 1,
                  "cards": [{"id": "c1", "userId": 77}, {"id": "x4", "userId": 12}],
                  "winner": "c1", "bets": [12, 7], "fakeBets": [3, 0],
                  "drop": [{"id": 5, "userXp": 15, "cardXp": [{"cardId": "c1", "count": 8}]}],
                  "battleType": "user", "arenaId": 2, "arenaQuestionIndex": 1},
                 {"id": "e10", "type": 16, "targetId": "17", "progress": 2}],
      "user": {"xp": 15}, "drop": []
    })");
    const auto& battle = answer.events->at(0);
    EXPECT_EQ(battle.cards->at(1).userId, 12);
    // In an event, bets is a plain list of numbers. In a battle from the active list, the same key
    // holds objects with userId, cardId and count.
    EXPECT_EQ(battle.bets, (std::vector<int>{12, 7}));
    EXPECT_EQ(battle.drop->at(0).cardXp->at(0).count, 8);
    EXPECT_EQ(answer.events->at(1).targetId, "17");
    EXPECT_FALSE(answer.events->at(1).drop.has_value());
    EXPECT_EQ(answer.user.xp, 15);
    // The answer sent "drop": [], so this list is present and empty, unlike the missing drop of
    // the second event.
    EXPECT_TRUE(answer.drop->empty());
}

TEST(BattleRecords, BattleListAndBetStatus) {
    const auto active = json::FromJson<BattleGetActiveResponse>(R"({"battles":[
      {"id": "b1", "completeStamp": 1700000900, "status": 1,
       "cards": [{"id": "x1"}, {"id": "x2"}], "bets": [{"userId": 5, "cardId": "x1", "count": 3}],
       "battleType": "fake"}]})");
    const auto& battle = active.battles->at(0);
    EXPECT_EQ(static_cast<EBattleStatus>(battle.status), EBattleStatus::Active);
    EXPECT_EQ(battle.bets->at(0).count, 3);
    EXPECT_FALSE(battle.events.has_value());

    const auto bet = json::FromJson<BattleBetResponse>(R"({"status":2,
      "user":{"betRewardData":{"id":1,"progress":4}},
      "weekQuestChanges":[{"questId":17,"progress":3,"drop":[{"drop":[{"id":2}]}]}]})");
    EXPECT_EQ(static_cast<BetResultEnum>(bet.status), BetResultEnum::Expired);
    EXPECT_EQ(bet.user.betRewardData.progress, 4);
    // Drops are nested here: a quest change has an optional list of drop groups, and each group
    // has its own list, which is not optional.
    EXPECT_EQ(bet.weekQuestChanges->at(0).drop->at(0).drop.at(0).id, 2);
}

TEST(BattleRecords, WrongTypesAreErrors) {
    // Each text breaks one type, at the top level or inside nested records. A quoted number such
    // as "1" is not converted.
    for (const char* text : {R"({"status":"1"})", R"({"cards":{}})", R"({"bets":[{"count":"3"}]})",
                             R"({"events":[{"bets":["a"]}]})"}) {
        EXPECT_THROW(json::FromJson<ResponseBattle>(text), json::TypeError) << text;
    }
}

}  // namespace
}  // namespace kestrune
