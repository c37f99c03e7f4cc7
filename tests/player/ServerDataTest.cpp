/*
 * Checks how partial server answers are merged into stored player data, and how the records copy
 * and compare. Merge tests start from the player made by Stored, apply a smaller JSON answer and
 * look at what moved and what stayed. The rule differs by field: some values are skipped when
 * absent or marked as unsent, cards and modifiers follow the sent list, and purchases and fixed
 * quests are added to those already held. The record tests check that a copy owns its lists.
 */
#include "player/ServerData.h"

#include "player/DungeonLocalData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {
namespace {

ResponseUser User(const char* text) { return json::FromJson<ResponseUser>(text); }

// A player after one full "user.my" merge.
ServerData Stored() {
    // Later tests lean on these values: card a has generation g1 while b has none, and there are
    // two modifiers, one purchase and one fixed quest. The baseline itself goes through the merge
    // into an empty record.
    ServerData data;
    data.UpdateFromServer(User(R"({
      "level": 3, "xp": 40, "win": 2, "lost": 1, "totalBets": 9, "slots": 5,
      "energySpendTotal": 11, "type": "User", "tutorialBetComplete": true,
      "currency": {"currency1": 10, "currency2": 200},
      "energy": {"current": 7, "lastUpdateStamp": 1000},
      "modifiers": [{"id": 1, "count": 2, "parts": 0}, {"id": 2, "count": 0, "parts": 3}],
      "cards": [{"id": "a", "userId": 5, "currentGeneration": {"id": "g1", "image": "a1"}},
                {"id": "b", "userId": 5}],
      "tempCards": [{"id": "t", "userId": 5, "state": 2}],
      "shopPurchase": [{"libId": 4, "lastBuyStamp": 50, "totalBuyCount": 1}],
      "betRewardData": {"id": 2, "progress": 3, "index": 1},
      "fixedQuests": [{"id": 1, "state": 1, "progress": 2}]
    })"));
    return data;
}

TEST(ServerDataMerge, AnAllUnsentRecordChangesNothing) {
    ServerData data = Stored();
    // Comparing the whole serialized record also catches changes in written fields that the answer
    // does not mention.
    const std::string before = json::ToJson(data);
    // One value decides for its whole group: currency1 at -1 makes the 999 ignored as well, and an
    // id or libId of 0 does the same for the bet reward and the week. A sent false does not take
    // back a stored true.
    data.UpdateFromServer(User(R"({"currency":{"currency1":-1,"currency2":999},
                                  "betRewardData":{"id":0,"progress":9},
                                  "weekQuest":{"libId":0,"totalPoints":9},
                                  "tutorialBetComplete":false})"));
    EXPECT_EQ(json::ToJson(data), before);
}

TEST(ServerDataMerge, TakesSentValuesOnly) {
    ServerData data = Stored();
    // Zero is a real value, unlike an absent one: win drops from 2 to 0, while lost, which is not
    // sent, stays at 1.
    data.UpdateFromServer(User(R"({"win":0,"currency":{"currency1":0,"currency2":5},
                                  "energy":{"current":0}})"));
    EXPECT_EQ(data.Win, 0);
    EXPECT_EQ(data.Lost, 1);
    EXPECT_EQ(data.Money.Counts[0].Count, 0);
    EXPECT_EQ(data.Money.Counts[1].Id, "currency2");
    EXPECT_EQ(data.Money.Counts[1].Count, 5);
    EXPECT_EQ(data.Energy.Count, 0);
    // Energy is taken as one block, so the stamp that was not sent replaces the stored 1000 with
    // -1 instead of keeping it.
    EXPECT_EQ(data.Energy.LastAutoIncrementStamp, -1);
    EXPECT_EQ(data.Type, "User");
    EXPECT_TRUE(data.TutorialBetComplete);
}

TEST(ServerDataMerge, CardListsFollowTheServer) {
    struct Case {
        const char* name;
        const char* user;
        std::vector<std::string> cards;
        std::vector<std::string> burning;
    };
    // Absent and empty mean opposite things: {} keeps a and b, while an empty list removes them.
    // The two lists are handled apart, so sending one leaves the other as stored. In the last row
    // a is dropped, b stays and c goes to the end.
    const std::vector<Case> cases = {
        {"absent lists keep the cards", "{}", {"a", "b"}, {"t"}},
        {"an empty burning list clears it", R"({"tempCards":[]})", {"a", "b"}, {}},
        {"an empty collection clears it", R"({"cards":[]})", {}, {"t"}},
        {"unlisted cards go, new ones are appended",
         R"({"cards":[{"id":"b","userId":5},{"id":"c","userId":5}]})",
         {"b", "c"},
         {"t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerData data = Stored();
        data.UpdateFromServer(User(c.user));
        std::vector<std::string> cards, burning;
        for (const auto& card : data.Characters.Characters) cards.push_back(card.Id);
        for (const auto& card : data.Characters.BurnCharacters) burning.push_back(card.Id);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(burning, c.burning);
    }
}

TEST(ServerDataMerge, CardWithoutGenerationKeepsTheStoredOne) {
    ServerData data = Stored();
    // A generation with an empty id counts as not sent, so g1 stays while the level still moves to
    // 4.
    data.UpdateFromServer(User(R"({"cards":[{"id":"a","userId":5,"level":4,
                                           "currentGeneration":{"id":""}},{"id":"b","userId":5}]})"));
    const auto& card = data.Characters.Characters.at(0);
    EXPECT_EQ(card.Level, 4);
    ASSERT_TRUE(card.CurrentGeneration.has_value());
    EXPECT_EQ(card.CurrentGeneration->Id, "g1");

    data.UpdateFromServer(User(R"({"cards":[{"id":"a","userId":5,
        "currentGeneration":{"id":"g2","image":"a2","modifiers":[3]},
        "pendingGeneration":{"id":"p","image":"a3","modifiers":[3,4]}}]})"));
    // Fetched again rather than reusing card, because a merge may rebuild the list and leave the
    // older reference dangling.
    const auto& updated = data.Characters.Characters.at(0);
    EXPECT_EQ(updated.CurrentGeneration->Image, "a2");
    EXPECT_EQ(updated.PendingGeneration->Mods, (std::vector<int>{3, 4}));
}

TEST(ServerDataMerge, OnlyTheFirstChoiceGroupIsTaken) {
    ServerData data = Stored();
    // The groups hold two cards and one, so a size of 2 with stamp 100 shows that the second group
    // was neither appended nor put in place of the first.
    data.UpdateFromServer(User(R"({"selectCards":[
        {"expireStamp":100,"cards":[{"id":"x","userId":5},{"id":"y","userId":5}]},
        {"expireStamp":200,"cards":[{"id":"z","userId":5}]}]})"));
    EXPECT_EQ(data.Characters.SelectedExpiredStamp, 100);
    ASSERT_EQ(data.Characters.SelectCharacters.size(), 2u);
    EXPECT_EQ(data.Characters.SelectCharacters[1].Id, "y");
}

TEST(ServerDataMerge, ModifiersShopPurchasesAndFixedQuests) {
    ServerData data = Stored();
    // Three rules in one answer: the single modifier replaces the stored two, purchase 6 joins the
    // stored 4, and quest 1 is updated while quest 2 is added.
    data.UpdateFromServer(User(R"({"modifiers":[{"id":2,"count":1,"parts":0}],
        "shopPurchase":[{"libId":6,"totalBuyCount":1}],
        "fixedQuests":[{"id":1,"state":3,"progress":5},{"id":2,"state":1}]})"));
    // Quest 2 is not listed here and still stays, unlike an unlisted card. Quest 1 keeps index 0
    // and goes from progress 5 to 6.
    data.UpdateFromServer(User(R"({"fixedQuests":[{"id":1,"state":3,"progress":6}]})"));

    ASSERT_EQ(data.Modifiers.Modifiers.size(), 1u);
    EXPECT_EQ(data.Modifiers.Modifiers[0].Id, 2);
    EXPECT_EQ(data.Modifiers.Modifiers[0].Count, 1);
    EXPECT_EQ(data.ShopPurchase.shopPurchase.size(), 2u);
    ASSERT_EQ(data.FixedQuests.Quests.size(), 2u);
    EXPECT_EQ(data.FixedQuests.Quests[0].Progress, 6);

    data.UpdateFromServer(User(R"({"modifiers":[]})"));
    EXPECT_TRUE(data.Modifiers.Modifiers.empty());
}

TEST(ServerDataMerge, WeekIsRebuiltWhenSent) {
    ServerData data = Stored();
    // The second day is sent as an empty object and must still take its place, so that a day's
    // position in the list keeps its meaning.
    data.UpdateFromServer(User(R"({"weekQuest":{"libId":7,"iteration":4,"startStamp":10,
        "endStamp":20,"lastAvailableDay":2,"totalPoints":30,
        "days":[{"quests":[{"questId":17,"libId":3,"progress":1,"condition":2,"points":5,
                            "state":1,"drop":[{"id":2,"data":{"currency2":50}}]}]},{}],
        "pointsDropIndexes":[0,1]}})"));
    const auto& week = data.DailyQuest;
    EXPECT_EQ(week.LibId, 7);
    EXPECT_EQ(week.CurrentPoints, 30);
    ASSERT_EQ(week.Days->size(), 2u);
    EXPECT_EQ(week.Days->at(0).Quests.at(0).Drop->at(0).data.currency2, 50);
    EXPECT_TRUE(week.Days->at(1).Quests.empty());
    EXPECT_EQ(week.PointsDropIndexes, (std::vector<int>{0, 1}));
}

TEST(ServerDataRecords, CopiesAreIndependent) {
    MoneyData money;
    MoneyData shown;
    // A default record already holds both currencies at 0, which is why Counts[0] can be indexed
    // without adding anything.
    shown.CopyFrom(money);
    money.Counts[0].Count = 9;
    EXPECT_EQ(shown.Counts[0].Count, 0);
    // Copying onto itself must keep the entries; clearing the target before reading the source
    // would leave none.
    shown.CopyFrom(shown);
    EXPECT_EQ(shown.Counts.size(), 2u);

    // The two differ in the last field alone, which neither equality nor the hash takes into
    // account. Both must ignore the same fields, since unordered containers need equal keys to
    // have equal hashes.
    ModifiersData::Modifier a{1, 2, 3, true};
    ModifiersData::Modifier b{1, 2, 3, false};
    EXPECT_EQ(a, b);
    EXPECT_EQ(ModifiersData::ModifierHash{}(a), ModifiersData::ModifierHash{}(b));
}

TEST(ServerDataRecords, ADungeonCopyTakesTheRestsAndLossesButNotTheSessionsRecords) {
    DungeonLocalData source;
    source.Attempt = 2;
    source.Characters = {{"c1", 100}, {"c2", 200}};
    // Gives the source one record, so the empty list in the copy proves that it was left out and
    // not just missing.
    source.DungeonsInfo.resize(1);
    DungeonLocalData copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Attempt, 2);
    ASSERT_EQ(copy.Characters.size(), 2u);
    EXPECT_EQ(copy.Characters[1].Id, "c2");
    EXPECT_TRUE(copy.DungeonsInfo.empty());
    source.Characters[0].TimeoutEnd = 5;
    EXPECT_EQ(copy.Characters[0].TimeoutEnd, 100) << "a list of its own";
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.Characters.size(), 2u);
}

}  // namespace
}  // namespace kestrune
