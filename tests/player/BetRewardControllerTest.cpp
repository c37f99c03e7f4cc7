/*
 * Checks how the controller turns the player's stored bet programme (id, progress, task index)
 * into a library item and a number of bets, and how it hands a reward to the chest window. The
 * tests that read a programme write it to the server data first and then call Make. The library is
 * not passed to the controller: loading it is enough for the controller to find its items. A
 * recording window stands in for the real one and keeps what it was asked to show.
 */
#include "player/BetRewardController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/drops/Drops.h"
#include "content/library/BetRewardLibrary.h"
#include "player/IChestRewardWindows.h"
#include "player/SessionControllersFixture.h"

namespace kestrune {
namespace {

class RecordingChestWindows : public IChestRewardWindows {
public:
    struct Shown {
        std::shared_ptr<Drops> drops;
        int boxType = 0;
        bool hasOnDone = false;
        bool needLogChestOpening = false;
    };
    void ShowChestReward(std::shared_ptr<Drops> drops, int boxType, std::function<void()> onDone,
                         bool needLogChestOpening) override {
        // Only the presence of onDone is kept; the callback itself is dropped without being run.
        shown.push_back(
            {std::move(drops), boxType, static_cast<bool>(onDone), needLogChestOpening});
    }
    std::vector<Shown> shown;
};

class BetRewardControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        LoadLibrary(library, R"({"betRewards":[
            {"id":1,"tasks":[{"count":3},{"count":5},{"count":8}]},
            {"id":2,"tasks":[{"count":10},{"count":20}]}]})");
    }

    std::unique_ptr<BetRewardController> Make() {
        return std::make_unique<BetRewardController>(player, windows);
    }

    BetRewardLibrary library;
    std::shared_ptr<RecordingChestWindows> windows = std::make_shared<RecordingChestWindows>();
};

TEST_F(BetRewardControllerTest, TheLoadedProgrammeGivesTheTaskAndItsBets) {
    // The values are id 1, progress 2 and task index 1. The index counts from zero, so the maximum
    // is the count of the second task, 5.
    server().BetReward = {1, 2, 1};
    auto controller = Make();
    ASSERT_NE(controller->GetCurrentLib(), nullptr);
    EXPECT_EQ(controller->GetCurrentLib()->id, 1);
    EXPECT_EQ(controller->GetCurrentProgress(), 2);
    EXPECT_EQ(controller->GetCurrentIndex(), 1);
    EXPECT_EQ(controller->GetCurrentMax(), 5);
}

TEST_F(BetRewardControllerTest, ANewProgrammeFromTheServerReplacesTheCachedOne) {
    server().BetReward = {1, 2, 1};
    auto controller = Make();
    int changes = 0;
    auto changed = controller->OnDataChanged.Subscribe([&] { ++changes; });
    // The new values go into the server data as well as the controller, with one notification.
    // Index 1 now points into programme 2, which gives 20.
    controller->UpdateData({2, 4, 1});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server().BetReward.Id, 2);
    ASSERT_NE(controller->GetCurrentLib(), nullptr);
    EXPECT_EQ(controller->GetCurrentLib()->id, 2);
    EXPECT_EQ(controller->GetCurrentProgress(), 4);
    EXPECT_EQ(controller->GetCurrentMax(), 20);
}

TEST_F(BetRewardControllerTest, APlayerWithoutAProgrammeHasNoItemAndNoTask) {
    // Id 0 and an id that the library lacks end the same way: a null item and a maximum of 0.
    for (std::int32_t id : {0, 9}) {
        server().BetReward = {id, 0, 0};
        auto controller = Make();
        EXPECT_EQ(controller->GetCurrentLib(), nullptr) << id;
        EXPECT_EQ(controller->GetCurrentMax(), 0) << id;
    }
}

TEST_F(BetRewardControllerTest, AnIndexPastTheLastTaskNeedsNoBets) {
    // Programme 2 has two tasks, so index 2 is one past the end and gives 0 instead of failing.
    server().BetReward = {2, 0, 2};
    EXPECT_EQ(Make()->GetCurrentMax(), 0);
}

TEST_F(BetRewardControllerTest, ARewardOpensTheChestOfTheNextBox) {
    auto controller = Make();
    ResponseDrop drop;
    drop.currency1 = 15;
    // The box passed in is 2 and the window is asked for type 3, one higher.
    controller->GetCurrentReward({drop}, 2);
    ASSERT_EQ(windows->shown.size(), 1u);
    const auto& shown = windows->shown.front();
    EXPECT_EQ(shown.boxType, 3);
    EXPECT_FALSE(shown.hasOnDone);
    EXPECT_FALSE(shown.needLogChestOpening);
    ASSERT_NE(shown.drops, nullptr);
    EXPECT_FALSE(shown.drops->IsEmpty());
    EXPECT_NE(shown.drops->GetCurrency1(), nullptr);
}

TEST_F(BetRewardControllerTest, TheCachedItemOutlivesALibrarySwitch) {
    server().BetReward = {1, 0, 0};
    auto controller = Make();
    const auto item = controller->GetCurrentLib();
    // The new document has one task under the same id, so a count of 3 shows that the held item
    // still refers to the old one.
    LoadLibrary(library, R"({"betRewards":[{"id":1,"tasks":[{"count":4}]}]})");
    EXPECT_EQ(item->tasks.size(), 3u) << "the old document stays alive while it is held";
}

}  // namespace
}  // namespace kestrune
