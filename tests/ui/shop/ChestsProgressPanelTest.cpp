/*
 * Drives a ChestsProgressPanel against recorded game calls: chest states, marks along the bar, and
 * the requests that open reached chests one at a time. Open fills the week's data, loads the
 * library, makes the controllers and only then binds the panel. A test then moves the week with
 * ClaimQuest, answers or fails the pending request through game, and reads States and
 * game.chestRequests.
 */
#include "ui/shop/QuestsScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/shop/ChestItem.h"
#include "ui/shop/ChestsProgressPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace uitest {
namespace {

using kestrune::ui::ChestItem;
using kestrune::ui::ChestsProgressPanel;
using State = ChestItem::EChestState;

class ChestsProgressPanelTest : public QuestsTest {
protected:
    // Thresholds 100, 300, 350 (finish 600 would be last): the library's 100, 300, 600.
    void Open(std::int32_t points, std::vector<std::int32_t> opened) {
        // Points and opened indexes have to be in place before Load, which already asks for the
        // first reached chest that is unopened.
        Week().CurrentPoints = points;
        Week().PointsDropIndexes = std::move(opened);
        Week().Days = std::vector<kestrune::DailyQuestData::Day>{
            {{Quest(1, 1, 2, 1, 50), Quest(2, 1, 2, 1, 300)}}};
        LoadLibrary();
        MakeControllers();
        panel = Create("ChestsProgressPanel")->GetComponent<ChestsProgressPanel>();
        panel->Load(uiFactory, &chestRewards, &game, dailyQuests.get());
    }
    // The finish chest is kept apart from Chests(), so it is appended last: with two chests on the
    // bar, index 2 is the finish.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& chest : panel->Chests()) states.push_back(chest->State());
        states.push_back(panel->FinishChest()->State());
        return states;
    }

    ChestsProgressPanel* panel = nullptr;
};

TEST_F(ChestsProgressPanelTest, MarksChestsAndBarFollowTheThresholds) {
    // 350 points pass 100 and 300 but not 600. Index 0 is opened already, so index 1 is Active and
    // requested, and the finish stays Closed.
    Open(350, {0});
    ASSERT_EQ(panel->Scales().size(), 2u);
    ASSERT_EQ(panel->Chests().size(), 2u);
    // Along the bar, whatever its length in the template.
    const float width =
        engine::RectTransform::Require(panel->Progressbar()->gameObject())->rect().width;
    ASSERT_GT(width, 0.0f);
    // A mark sits at its share of the finish threshold, 600, less 4 units: on a bar 600 wide, 100
    // points give 96 and 300 give 296.
    EXPECT_FLOAT_EQ(panel->Scales()[0]->transform()->localPosition().x, width * 100 / 600 - 4);
    EXPECT_FLOAT_EQ(panel->Scales()[1]->transform()->localPosition().x, width * 300 / 600 - 4);
    EXPECT_FLOAT_EQ(panel->Chests()[1]->transform()->localPosition().x, width * 300 / 600 - 4);
    EXPECT_EQ(States(), (std::vector<State>{State::Opened, State::Active, State::Closed}));
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{1}));
    // Slider values are points divided by 1000: 600 becomes 0.6 and 350 becomes 0.35.
    EXPECT_FLOAT_EQ(panel->Progressbar()->maxValue(), 0.6f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(panel->Progressbar()->value(), 0.35f);
    EXPECT_EQ(
        panel->transform()->Find("Points")->gameObject()->GetComponent<engine::Text>()->text(),
        "350");
}

TEST_F(ChestsProgressPanelTest, ReachedChestsOpenOnePerChangeInOrder) {
    // 650 reaches all three thresholds, yet only index 0 is requested at first.
    Open(650, {});
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0}));
    game.AnswerChest(0);
    EXPECT_EQ(chestRewards.boxTypes, (std::vector<int>{1}));
    EXPECT_EQ(chestRewards.logged, (std::vector<bool>{false}));
    chestRewards.lastDone();
    EXPECT_EQ(States(), (std::vector<State>{State::Opened, State::Active, State::Active}));

    // The next change of the week asks for the next chest only.
    dailyQuests->ClaimQuest(1);
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0, 1}));
    game.AnswerChest(1);
    dailyQuests->ClaimQuest(2);
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0, 1, 2}));
    game.AnswerChest(2);
    EXPECT_EQ(chestRewards.boxTypes, (std::vector<int>{1, 2, 3}));

    // Every chest opened: nothing more to ask.
    panel->UpdateProgress();
    EXPECT_EQ(game.chestRequests.size(), 3u);
}

TEST_F(ChestsProgressPanelTest, AnOpeningOnItsWayIsNotAskedForAgain) {
    Open(150, {});
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0}));
    panel->UpdateProgress();
    dailyQuests->ClaimQuest(1);
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0})) << "one request per chest";
    game.AnswerChest(0);
    EXPECT_EQ(chestRewards.boxTypes, (std::vector<int>{1}));
}

TEST_F(ChestsProgressPanelTest, AFailedOpeningIsAskedAgainAtTheNextUpdate) {
    Open(150, {});
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0}));
    // A failure ends the wait without opening the chest, so it stays Active and the same index is
    // sent a second time.
    game.FailChest();
    panel->UpdateProgress();
    EXPECT_EQ(game.chestRequests, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(States()[0], State::Active);
}

TEST_F(ChestsProgressPanelTest, ClearRemovesMadeChestsAndStopsFollowingTheWeek) {
    Open(50, {});
    EXPECT_TRUE(game.chestRequests.empty());
    panel->Clear();
    RunFrames(1);
    EXPECT_TRUE(panel->Chests().empty());
    EXPECT_EQ(panel->transform()->Find("Bar/Chests")->childCount(), 0);
    EXPECT_EQ(panel->transform()->Find("Bar/Scales")->childCount(), 0);
    // 500 points would reach the thresholds 100 and 300, so a panel still listening to the week
    // would send a request here.
    Week().CurrentPoints = 500;
    dailyQuests->ClaimQuest(1);
    EXPECT_TRUE(game.chestRequests.empty());
}

}  // namespace
}  // namespace uitest
