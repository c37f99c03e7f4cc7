/*
 * Drives week quest and fixed quest requests against the server and checks the outcome on both
 * sides. A test sends a request through a controller, waits until the server has counted it, then
 * reads the client's quest records and the stored player separately. The two may differ after a
 * refused or lost answer, because the client marks a claim at once; MergeStoredPlayer then brings
 * the client back to the stored view.
 */
#include "QuestAndShopFlowFixture.h"

#include "player/GameServerRequests.h"
#include "server/responses/FixedQuestProgressQuestResponse.h"
#include "server/responses/QuestWeekBuyChestResponse.h"
#include "server/responses/QuestWeekFreeShopResponse.h"
#include "server/responses/QuestWeekOpenChestResponse.h"
#include "server/responses/QuestWeekShareResponse.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// Quest states, with the same numbers on the client and in the stored player. A met goal moves a
// quest from 1 to 2, and a claim moves it from 2 to 3.
constexpr std::int32_t kActive = 1;
constexpr std::int32_t kDropReady = 2;
constexpr std::int32_t kComplete = 3;

class QuestFlowTest : public QuestAndShopFlowFixture {
protected:
    // Sends a request through `send` and runs until the server has handled it and the
    // answer, if any, had its frames.
    void Sent(const std::string& method, const std::function<void()>& send) {
        // Taken before sending, so an earlier request of the same method cannot satisfy the wait.
        // For the second "questWeek.openChest" of a test the count is already 1, and the wait asks
        // for 2.
        const auto before = Count(method);
        send();
        ASSERT_TRUE(RunUntil([&] { return Count(method) > before; })) << Diagnostics();
        // The count shows that the server handled the request, not that the client has applied the
        // answer. The extra time covers that gap, and it also gives weight to checks that a
        // callback did not run.
        RunForReal(0.3);
    }

    // Points at the quest inside the list that GetDays gives, not at a copy, or is null when no
    // day has the id. The tests look it up afresh for each check instead of keeping it across
    // requests.
    DailyQuestsController::Quest* ClientQuest(std::int32_t questId) {
        for (auto& day : dailyQuests->GetDays()) {
            for (auto& quest : day.Quests) {
                if (quest.QuestId == questId) return &quest;
            }
        }
        return nullptr;
    }

    // Asks for the stored player again on each call, so a result is a snapshot of that moment. A
    // missing player, a missing day list and an unknown id all give nullopt; a day without quests
    // is merely skipped.
    std::optional<ResponseUser::WeekQuest::Day::Quest> StoredQuest(std::int32_t questId) {
        const auto stored = StoredPlayer();
        if (!stored || !stored->weekQuest.days) return std::nullopt;
        for (const auto& day : *stored->weekQuest.days) {
            if (!day.quests) continue;
            for (const auto& quest : *day.quests) {
                if (quest.questId == questId) return quest;
            }
        }
        return std::nullopt;
    }

    // Day 0's quests done: buy a chest (1), open two chests (2), take a free gift (3), share (4).
    void DoDayZero() {
        Sent("questWeek.buyChest", [&] { controller->QuestWeekBuyChestRequest(nullptr); });
        // Each pass waits for its own request, so the second opening goes out after the first was
        // handled.
        for (int i = 0; i < 2; ++i)
            Sent("questWeek.openChest", [&] { controller->QuestWeekOpenChestRequest(nullptr); });
        Sent("questWeek.freeShop", [&] { controller->QuestWeekFreeShopRequest(nullptr); });
        GameServerRequests share;
        Sent("questWeek.share", [&] { share.QuestWeekShareRequest(); });
    }
};

TEST_F(QuestFlowTest, ClaimsWeekQuestsAndOpensTheWeekChest) {
    DoDayZero();
    for (const std::int32_t questId : {1, 2, 3, 4}) {
        SCOPED_TRACE(questId);
        ASSERT_NE(ClientQuest(questId), nullptr);
        EXPECT_EQ(ClientQuest(questId)->State, kDropReady) << "the answer's change is applied";
    }
    // Comparing whole lists also shows that no other quest is ready and that the ids come in this
    // order.
    EXPECT_EQ(dailyQuests->GetAllDropReadyQuests(), (std::vector<std::int32_t>{1, 2, 3, 4}));

    for (const std::int32_t questId : {1, 2, 3, 4}) {
        bool done = false;
        Sent("questWeek.questReward",
             [&] { game->GetQuestWeekQuestReward(questId, [&] { done = true; }); });
        // The callback runs within the wait in Sent, so the flag is settled by now.
        EXPECT_TRUE(done);
        EXPECT_EQ(ClientQuest(questId)->State, kComplete);
        const auto stored = StoredQuest(questId);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->state, kComplete);
    }
    // The four claims together are worth 40 points, counted by the client and stored by the server
    // independently.
    EXPECT_EQ(dailyQuests->GetCurrentsPoints(), 40);
    ASSERT_TRUE(StoredPlayer().has_value());
    EXPECT_EQ(StoredPlayer()->weekQuest.totalPoints, 40);

    std::vector<ResponseDrop> chest;
    bool opened = false;
    Sent("questWeek.weekReward", [&] {
        // The first callback hands over the drops, the second reports the opening. The 0 is the
        // chest's index, the same value that CheckChestIsOpen takes and that pointsDropIndexes
        // holds afterwards.
        game->GetQuestWeekReward(
            0, [&](const std::vector<ResponseDrop>& drops) { chest = drops; },
            [&] { opened = true; });
    });
    ASSERT_TRUE(opened) << Diagnostics();
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_EQ(chest[0].currency2, 500);
    EXPECT_TRUE(dailyQuests->CheckChestIsOpen(0));
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored && stored->weekQuest.pointsDropIndexes);
    EXPECT_EQ(*stored->weekQuest.pointsDropIndexes, std::vector<std::int32_t>{0});

    // The same chest a second time: the server refuses, no drop arrives.
    bool again = false;
    Sent("questWeek.weekReward",
         [&] { game->GetQuestWeekReward(0, nullptr, [&] { again = true; }); });
    EXPECT_FALSE(again);

    // After the merge the client holds the server's numbers, so 40 here shows that the refused
    // second opening changed no points.
    ASSERT_TRUE(MergeStoredPlayer());
    EXPECT_TRUE(ClientAgreesWithServer());
    EXPECT_EQ(dailyQuests->GetCurrentsPoints(), 40);
}

TEST_F(QuestFlowTest, AWatchedAdvertDoesAWeeklyQuest) {
    // Quest 1 is otherwise done by buying a chest, so it has to start active for the advert to be
    // what moves it from 1 to 2.
    ASSERT_EQ(ClientQuest(1)->State, kActive);
    bool done = false;
    Sent("questWeek.adsQuest", [&] { game->QuestWeekQuestAdsWatched(0, 1, [&] { done = true; }); });
    EXPECT_TRUE(done);
    EXPECT_EQ(ClientQuest(1)->State, kDropReady);
    EXPECT_EQ(StoredQuest(1)->state, kDropReady);
}

TEST_F(QuestFlowTest, ClaimsAFixedQuest) {
    // The tutorial reports the show-me-how bets quest (2) done.
    fixedQuests->SetQuestProgress(2, 3);
    // The client's progress was set locally; this sends the same pair, quest 2 and progress 3, so
    // the server holds it too before the claim.
    Sent("fixedQuest.progressQuest",
         [&] { controller->FixedQuestProgressQuestRequest(2, 3, nullptr); });
    EXPECT_EQ(fixedQuests->GetQuest(2).State, kDropReady);

    // Read just before the claim, so the difference is the reward alone: 1000 stored coins would
    // become 1300.
    const auto coins = StoredPlayer()->currency.currency2;
    bool done = false;
    Sent("fixedQuest.questReward",
         [&] { game->GetFixedQuestQuestReward(2, [&] { done = true; }); });
    EXPECT_TRUE(done);
    EXPECT_EQ(fixedQuests->GetQuest(2).State, kComplete);
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored && stored->fixedQuests && !stored->fixedQuests->empty());
    EXPECT_EQ(stored->fixedQuests->front().id, 2);
    EXPECT_EQ(stored->fixedQuests->front().state, kComplete);
    EXPECT_EQ(stored->currency.currency2, coins + 300);

    ASSERT_TRUE(MergeStoredPlayer());
    EXPECT_TRUE(ClientAgreesWithServer());
    EXPECT_EQ(fixedQuests->GetQuest(2).State, kComplete);
}

TEST_F(QuestFlowTest, AClaimTheServerRefusesGivesWayToTheServersView) {
    // The client believes quest 2 done (two chests opened), the server does not.
    dailyQuests->SetQuestProgress(2, 2);
    // Progress was set on the client alone, with no request, which is what makes the two sides
    // disagree before the claim.
    ASSERT_EQ(ClientQuest(2)->State, kDropReady);
    Sent("questWeek.questReward", [&] { game->GetQuestWeekQuestReward(2, nullptr); });
    EXPECT_EQ(ClientQuest(2)->State, kComplete) << "claimed at once";
    const auto stored = StoredQuest(2);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->state, kActive);
    EXPECT_EQ(StoredPlayer()->weekQuest.totalPoints, 0);
    EXPECT_TRUE(windows->opened.empty());

    // The refusal itself does not undo the client's claim: its quest stays at 3 while the stored
    // one is at 1. Merging takes the client back to 1 with 0 points.
    ASSERT_TRUE(MergeStoredPlayer());
    EXPECT_EQ(ClientQuest(2)->State, kActive);
    EXPECT_EQ(dailyQuests->GetCurrentsPoints(), 0);
    EXPECT_TRUE(ClientAgreesWithServer());
}

TEST_F(QuestFlowTest, AClaimLostOnTheWayIsNotStoredAndCanBeMadeAgain) {
    Sent("questWeek.buyChest", [&] { controller->QuestWeekBuyChestRequest(nullptr); });
    ASSERT_EQ(ClientQuest(1)->State, kDropReady);
    for (const char* fault : {"cut", "malformed"}) {
        SCOPED_TRACE(fault);
        // The fault spoils the named method's answer, yet the request still reaches the server and
        // is counted, so Sent can wait for it as usual.
        server->SetFaults({{"questWeek.questReward", fault}});
        Sent("questWeek.questReward", [&] { game->GetQuestWeekQuestReward(1, nullptr); });
        server->SetFaults({});
        const auto stored = StoredQuest(1);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->state, kDropReady) << "rolled back on the server";
        // Also prepares the next round: the client is back at drop-ready and can claim the quest
        // again.
        ASSERT_TRUE(MergeStoredPlayer());
        EXPECT_EQ(ClientQuest(1)->State, kDropReady);
        EXPECT_TRUE(ClientAgreesWithServer());
    }
    // With no fault set, the same claim goes from 2 to 3, so the lost attempts used nothing up.
    Sent("questWeek.questReward", [&] { game->GetQuestWeekQuestReward(1, nullptr); });
    EXPECT_EQ(StoredQuest(1)->state, kComplete);

    // A chest whose answer is lost stays closed on both sides.
    server->SetFaults({{"questWeek.weekReward", "malformed"}});
    bool opened = false;
    Sent("questWeek.weekReward",
         [&] { game->GetQuestWeekReward(0, nullptr, [&] { opened = true; }); });
    server->SetFaults({});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(dailyQuests->CheckChestIsOpen(0));
    const auto after = StoredPlayer();
    ASSERT_TRUE(after.has_value());
    // The stored list may be absent or empty; both mean that no chest was opened.
    EXPECT_TRUE(!after->weekQuest.pointsDropIndexes || after->weekQuest.pointsDropIndexes->empty());
}

}  // namespace
}  // namespace kestrune::integration
