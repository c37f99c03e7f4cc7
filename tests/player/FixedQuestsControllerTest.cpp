/*
 * Checks how fixed-quest entries are made, advanced, claimed and looked up. Each test starts with
 * a library of three quests and a controller built over the fixture's player, and a counter notes
 * every data-changed signal. Results are read both through the controller and straight from the
 * server record, since the two must be the same data and not copies.
 */
#include "player/FixedQuestsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/library/FixedQuestLibrary.h"
#include "player/SessionControllersFixture.h"
#include "server/responses/EQuestState.h"

namespace kestrune {
namespace {

// Entries hold their state as a plain integer, so the enum values are cast once here for the
// comparisons.
constexpr std::int32_t kActive = static_cast<std::int32_t>(EQuestState::Active);
constexpr std::int32_t kDropReady = static_cast<std::int32_t>(EQuestState::DropReady);
constexpr std::int32_t kComplete = static_cast<std::int32_t>(EQuestState::Complete);

class FixedQuestsControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        LoadLibrary(library, R"({"fixedQuest":[
            {"id":1,"type":1,"condition":1},
            {"id":2,"type":2,"condition":3},
            {"id":3,"type":5,"condition":1}]})");
        controller = std::make_unique<FixedQuestsController>(player);
        changed = controller->OnInternalDataChanged().Subscribe([this] { ++changes; });
    }

    FixedQuestLibrary library;
    std::unique_ptr<FixedQuestsController> controller;
    vornhald::Subscription changed;
    int changes = 0;
};

TEST_F(FixedQuestsControllerTest, AQuestNeverSeenGetsAnActiveEntryOnce) {
    auto& quest = controller->GetQuest(2);
    EXPECT_EQ(quest.Id, 2);
    EXPECT_EQ(quest.State, kActive);
    EXPECT_EQ(quest.Progress, 0);
    EXPECT_EQ(quest.LastUpdateStamp, 0);
    controller->GetQuest(2).Progress = 1;
    ASSERT_EQ(server().FixedQuests.Quests.size(), 1u);
    // The progress was written through the returned reference, so finding it here shows that
    // GetQuest hands out the stored entry, and that a second call adds no duplicate.
    EXPECT_EQ(server().FixedQuests.Quests[0].Progress, 1);
    EXPECT_EQ(&controller->GetQuests(), &server().FixedQuests.Quests);
}

TEST_F(FixedQuestsControllerTest, ProgressMakesAQuestReadyButNeverUndoesAClaim) {
    controller->SetQuestProgress(1, 1);
    EXPECT_EQ(controller->GetQuest(1).State, kDropReady);
    // Quest 2 has condition 3, so a progress of 2 leaves it active, while quest 1 was ready at 1.
    controller->SetQuestProgress(2, 2);
    EXPECT_EQ(controller->GetQuest(2).State, kActive);
    EXPECT_EQ(controller->GetAllDropReadyQuests(), (std::vector<std::int32_t>{1}));

    controller->ClaimQuest(1);
    controller->SetQuestProgress(1, 4);
    EXPECT_EQ(controller->GetQuest(1).State, kComplete);
    EXPECT_EQ(controller->GetQuest(1).Progress, 4);
    // One signal for each write: three SetQuestProgress calls and one claim. The reads in between
    // raise none.
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(sync->IsDirty()) << "the server keeps fixed quests";
}

TEST_F(FixedQuestsControllerTest, AClaimCompletesAQuestWhateverItsState) {
    controller->ClaimQuest(3);
    EXPECT_EQ(controller->GetQuest(3).State, kComplete);
    EXPECT_TRUE(controller->GetAllDropReadyQuests().empty());
}

TEST_F(FixedQuestsControllerTest, AQuestWithoutALibraryItemKeepsItsProgressOnly) {
    // The library has no quest 42, hence no condition that 10 could meet.
    controller->SetQuestProgress(42, 10);
    EXPECT_EQ(controller->GetQuest(42).Progress, 10);
    EXPECT_EQ(controller->GetQuest(42).State, kActive);
}

TEST_F(FixedQuestsControllerTest, TheQuestOfATypeIsFoundOnlyOnceItHasAnEntry) {
    EXPECT_EQ(controller->GetQuestByType(EFixedQuestType::SMHDungeon), nullptr);
    controller->GetQuest(2);
    controller->GetQuest(3);
    auto* dungeon = controller->GetQuestByType(EFixedQuestType::SMHDungeon);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->Id, 3);
    EXPECT_EQ(controller->GetQuestByType(EFixedQuestType::SMHModifyCard), nullptr);
}

TEST_F(FixedQuestsControllerTest, TheServersQuestsAreKept) {
    // The record is filled before a second controller is built on it, as when the server already
    // knows the quest.
    server().FixedQuests.Quests = {{2, kComplete, 3, 1000}};
    FixedQuestsController loaded(player);
    EXPECT_EQ(loaded.GetQuest(2).State, kComplete);
    EXPECT_EQ(loaded.GetQuest(2).LastUpdateStamp, 1000);
    EXPECT_EQ(server().FixedQuests.Quests.size(), 1u);
}

}  // namespace
}  // namespace kestrune
