/*
 * Runs the daily quest controller against a week written straight into the server record and
 * checks day unlocking, progress, claims, queries and opened chests. SetUp fills the record, a
 * test adjusts it if needed, and Make then builds the controller over it, so the starting state
 * has to be in place before Make. The tests read results from the controller, the server record
 * and the local record. The sync flag tells apart changes that must be sent, such as claims and
 * day unlocks, from progress, which the server already has.
 */
#include "player/DailyQuestsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/library/QuestWeekLibrary.h"
#include "player/SessionControllersFixture.h"
#include "server/game/TimeUtil.h"
#include "server/responses/EQuestState.h"

namespace kestrune {
namespace {

// Quest.State holds a plain integer, so the enum values are cast once here for both assignments
// and comparisons.
constexpr std::int32_t kActive = static_cast<std::int32_t>(EQuestState::Active);
constexpr std::int32_t kDropReady = static_cast<std::int32_t>(EQuestState::DropReady);
constexpr std::int32_t kComplete = static_cast<std::int32_t>(EQuestState::Complete);

class DailyQuestsControllerTest : public testing::SessionControllersTest {
protected:
    using Quest = DailyQuestData::Day::Quest;

    void SetUp() override {
        SessionControllersTest::SetUp();
        auto& week = server().DailyQuest;
        week.LibId = 4;
        week.StartStamp = Now() - 3600;
        week.EndStamp = Now() + 7 * 86400;
        week.CurrentPoints = 40;
        // Just two days are filled in. Library id 100 appears twice, in quest 10 on day 0 and
        // quest 13 on day 1, so a lookup by library id has to pick one by order. One ready quest
        // per day lets the ready lists be checked across days.
        week.Days = std::vector<DailyQuestData::Day>{
            {{Q(10, 100, 5, 20, kActive), Q(11, 101, 1, 10, kDropReady)}},
            {{Q(12, 102, 3, 15, kActive), Q(13, 100, 1, 5, kDropReady)}},
        };
    }

    static Quest Q(std::int32_t id, std::int32_t libId, std::int32_t condition, std::int32_t points,
                   std::int32_t state) {
        Quest quest;
        quest.QuestId = id;
        quest.LibId = libId;
        quest.Condition = condition;
        quest.Points = points;
        quest.State = state;
        return quest;
    }

    // Gives a reference into the server record itself, so a write sets up the controller's input
    // and a read shows what the controller stored. Days must hold a value, and neither index is
    // checked.
    Quest& QuestOf(std::size_t day, std::size_t index) {
        return (*server().DailyQuest.Days)[day].Quests[index];
    }

    std::unique_ptr<DailyQuestsController> Make() {
        return std::make_unique<DailyQuestsController>(player);
    }
};

TEST_F(DailyQuestsControllerTest, ADayUnlocksOncePerLocalDateChange) {
    // Local time 23:00 at load.
    SetLocalOffsetHours(11);
    auto controller = Make();
    int changes = 0;
    auto changed = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });

    // 23:00 plus 59 minutes is 23:59, one minute short of the date change.
    AdvanceSeconds(59 * 60);
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 0) << "still the same local date";
    EXPECT_FALSE(sync->IsDirty());

    // Two more minutes give 00:01 on the next local date. Little more than an hour has passed
    // since load, so it is the date that counts and not a full 24 hours.
    AdvanceSeconds(2 * 60);
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 1) << "past local midnight";
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(sync->IsDirty());

    // The check above stored the new date, so a repeat on the same date must not unlock another
    // day.
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 1);

    AdvanceSeconds(3 * 86400);
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 2) << "three days away unlock one day";
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 2);
}

TEST_F(DailyQuestsControllerTest, TheLastDayStaysButTheDateMovesOn) {
    // Day indexes start at 0, so 6 is the seventh and last day of a week.
    server().DailyQuest.LastAvailableDay = 6;
    auto controller = Make();
    int changes = 0;
    auto changed = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
    AdvanceSeconds(86400);
    controller->CheckDateTime();
    EXPECT_EQ(controller->GetLastAvailableDay(), 6);
    EXPECT_EQ(changes, 0);
    // The stored date has to advance even though no day was unlocked and no event was raised.
    EXPECT_EQ(controller->GetLoadDateTime().Day(), TimeUtil::TimestampToDateTime(Now()).Day());
}

TEST_F(DailyQuestsControllerTest, TheWeekUnlocksDayByDay) {
    auto controller = Make();
    std::vector<std::int32_t> unlocked;
    for (int day = 0; day < 8; ++day) {
        AdvanceSeconds(86400);
        controller->CheckDateTime();
        unlocked.push_back(controller->GetLastAvailableDay());
    }
    // Starting from day 0, six date changes reach index 6, and the seventh and eighth leave it
    // there.
    EXPECT_EQ(unlocked, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 6, 6}));
}

TEST_F(DailyQuestsControllerTest, ProgressMakesAQuestReadyButNeverUndoesAClaim) {
    struct Case {
        std::int32_t state;
        std::int32_t progress;
        std::int32_t expectedState;
    };
    // Quest 10 has a condition of 5: progress 4 leaves it active, 5 meets the condition exactly,
    // and 7 is past it. The last two rows start from a claimed and a ready quest, and the ready
    // one must not fall back to active when progress drops to 1.
    const Case cases[] = {
        {kActive, 4, kActive},     {kActive, 5, kDropReady},    {kActive, 7, kDropReady},
        {kComplete, 7, kComplete}, {kDropReady, 1, kDropReady},
    };
    for (const Case& c : cases) {
        // Set before Make so that the new controller starts from this row's state. Progress left
        // by the previous row does no harm, as each row overwrites it.
        QuestOf(0, 0).State = c.state;
        auto controller = Make();
        int changes = 0;
        auto changed = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
        controller->SetQuestProgress(10, c.progress);
        EXPECT_EQ(QuestOf(0, 0).Progress, c.progress);
        EXPECT_EQ(QuestOf(0, 0).State, c.expectedState) << c.state << " " << c.progress;
        // One event is expected in every row, including those where the state stays the same,
        // because the progress number itself is data that listeners show.
        EXPECT_EQ(changes, 1);
    }
    EXPECT_FALSE(sync->IsDirty()) << "the server keeps the progress";
}

TEST_F(DailyQuestsControllerTest, ProgressOfAnUnknownQuestChangesNothing) {
    auto controller = Make();
    int changes = 0;
    auto changed = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
    controller->SetQuestProgress(99, 5);
    EXPECT_EQ(changes, 0);
}

TEST_F(DailyQuestsControllerTest, AClaimAddsThePointsAndCountsTheQuestOnce) {
    QuestOf(0, 0).State = kDropReady;
    auto controller = Make();
    // Quest 10 is worth 20 points, so the week's 40 become 60.
    controller->ClaimQuest(10);
    EXPECT_EQ(QuestOf(0, 0).State, kComplete);
    EXPECT_EQ(controller->GetCurrentsPoints(), 60);
    ASSERT_EQ(local().DailyQuest.CompletedQuests.size(), 1u);
    EXPECT_EQ(local().DailyQuest.CompletedQuests[0].QuestId, 10);
    EXPECT_EQ(local().DailyQuest.CompletedQuests[0].Count, 1);
    EXPECT_TRUE(sync->IsDirty());

    // The quest is now complete and no longer ready, so a second claim must add neither points nor
    // a count.
    controller->ClaimQuest(10);
    EXPECT_EQ(controller->GetCurrentsPoints(), 60);
    EXPECT_EQ(local().DailyQuest.CompletedQuests[0].Count, 1);
}

TEST_F(DailyQuestsControllerTest, AClaimOfAQuestClaimedInAnEarlierWeekCountsAgain) {
    // The local record already counts quest 11 twice. The claim must raise that entry from 2 to 3
    // and not append a second entry for the same id.
    local().DailyQuest.CompletedQuests = {{11, 2}};
    auto controller = Make();
    controller->ClaimQuest(11);
    ASSERT_EQ(local().DailyQuest.CompletedQuests.size(), 1u);
    EXPECT_EQ(local().DailyQuest.CompletedQuests[0].Count, 3);
}

TEST_F(DailyQuestsControllerTest, QuestsThatAreNotReadyCannotBeClaimed) {
    auto controller = Make();
    // Quest 10 is still active, and no day holds a quest 99; both claims must be ignored without
    // an error.
    controller->ClaimQuest(10);
    controller->ClaimQuest(99);
    EXPECT_EQ(QuestOf(0, 0).State, kActive);
    EXPECT_EQ(controller->GetCurrentsPoints(), 40);
    EXPECT_TRUE(local().DailyQuest.CompletedQuests.empty());
    EXPECT_FALSE(sync->IsDirty());
}

TEST_F(DailyQuestsControllerTest, QueriesFindQuestsInDayOrder) {
    auto controller = Make();
    EXPECT_FALSE(controller->IsEmpty());
    EXPECT_EQ(controller->GetDayIndexByQuestId(12), 1);
    EXPECT_EQ(controller->GetDayIndexByQuestId(99), -1);
    ASSERT_NE(controller->GetQuestByQuestLibId(100), nullptr);
    // Quests 10 and 13 share library id 100; the one on the earlier day wins.
    EXPECT_EQ(controller->GetQuestByQuestLibId(100)->QuestId, 10);
    EXPECT_EQ(controller->GetQuestByQuestLibId(555), nullptr);
    EXPECT_EQ(controller->GetAllDropReadyQuests(), (std::vector<std::int32_t>{11, 13}));
    EXPECT_EQ(controller->GetAllDropReadyQuestsForDay(controller->GetDays()[1]),
              (std::vector<std::int32_t>{13}));
    // The length runs from the start stamp to the end stamp, so the hour that has already passed
    // is included.
    EXPECT_EQ(controller->GetDuringTime(), 7 * 86400 + 3600);
}

TEST_F(DailyQuestsControllerTest, AWeekWithoutDaysOrProgrammeIsEmpty) {
    server().DailyQuest = DailyQuestData{};
    auto controller = Make();
    EXPECT_TRUE(controller->IsEmpty());
    EXPECT_TRUE(controller->GetDays().empty());
    EXPECT_TRUE(controller->GetAllDropReadyQuests().empty());
    EXPECT_TRUE(controller->GetPointsDrop().empty());
    EXPECT_EQ(controller->GetTotalPoints(), 0);
}

TEST_F(DailyQuestsControllerTest, ThePointChestsComeFromTheWeeksLibraryItem) {
    // The item's id 4 matches the LibId that SetUp gave the week, which is how the controller
    // finds its chests.
    QuestWeekLibrary library;
    LoadLibrary(library, R"({"questWeek":[{"id":4,"pointsDrop":[
        {"type":1,"points":50},{"type":2,"points":120},{"type":3,"points":200}]}]})");
    auto controller = Make();
    ASSERT_EQ(controller->GetPointsDrop().size(), 3u);
    // The total is the 200 points of the last chest, not the sum of the three thresholds, which
    // would be 370.
    EXPECT_EQ(controller->GetTotalPoints(), 200);
}

TEST_F(DailyQuestsControllerTest, OpenedChestsStartFromTheRecordAndKeepTheirOwnListAfterAMerge) {
    {
        // The record has no chest list in this scope, so the opened chest is kept by the
        // controller alone and the record stays without a list. The scope ends this controller
        // before the record changes for the next one.
        auto controller = Make();
        EXPECT_EQ(controller->GetLastOpenedChest(), -1);
        controller->SetLastOpenedChestIndex(0);
        EXPECT_TRUE(controller->CheckChestIsOpen(0));
        EXPECT_FALSE(server().DailyQuest.PointsDropIndexes.has_value());
    }

    server().DailyQuest.PointsDropIndexes = std::vector<std::int32_t>{0, 1};
    auto controller = Make();
    EXPECT_EQ(controller->GetLastOpenedChest(), 1);
    controller->SetLastOpenedChestIndex(2);
    EXPECT_EQ(*server().DailyQuest.PointsDropIndexes, (std::vector<std::int32_t>{0, 1, 2}))
        << "until a merge the record's list is the opened chests";

    ResponseUser::WeekQuest week;
    week.libId = 4;
    week.pointsDropIndexes = std::vector<std::int32_t>{0};
    // The merge gives the record a new list holding only 0. The controller keeps the 0, 1, 2 it
    // had, so opening chest 3 must extend that list and leave the record's alone.
    server().DailyQuest.UpdateFromServer(week);
    controller->SetLastOpenedChestIndex(3);
    EXPECT_EQ(controller->OpenedChests(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(*server().DailyQuest.PointsDropIndexes, (std::vector<std::int32_t>{0}));

    controller->ClearOpenedChests();
    EXPECT_EQ(controller->GetLastOpenedChest(), -1);
    EXPECT_EQ(*server().DailyQuest.PointsDropIndexes, (std::vector<std::int32_t>{0}));
}

TEST_F(DailyQuestsControllerTest, AMergedWeekOverridesLocalClaims) {
    QuestOf(0, 0).State = kDropReady;
    auto controller = Make();
    controller->ClaimQuest(10);
    ResponseUser::WeekQuest week;
    week.libId = 5;
    week.totalPoints = 40;
    // The claim had raised the points to 60. The merge sets them back to the server's 40 and, as
    // the response carries no days, leaves the week without any.
    server().DailyQuest.UpdateFromServer(week);
    EXPECT_EQ(controller->GetCurrentsPoints(), 40);
    EXPECT_TRUE(controller->GetDays().empty());
    EXPECT_EQ(local().DailyQuest.CompletedQuests.size(), 1u) << "the local count stays";
}

}  // namespace
}  // namespace kestrune
