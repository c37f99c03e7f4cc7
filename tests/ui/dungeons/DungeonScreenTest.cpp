/*
 * Checks the dungeon map page against scripted run progress: which boss nodes are open, where the
 * scroll rests, what is asked of the server and which screen follows a tap. A test that needs
 * progress sets it as JSON with SetProgress before ShowMap, then reads the built nodes by child
 * name and the fixture's records of requests, events and screens. The map content is gone once the
 * page is left, so nodes are read before that. Taps that switch screens are followed by Settle
 * before the new screen type is read.
 */
#include "DungeonMapScene.h"

#include "content/library/BossLibItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/ResponseDrop.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/BossItem.h"
#include "ui/dungeons/DungeonScreenContent.h"
#include "ui/dungeons/StepsItem.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/UiDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::BossItem;
using kestrune::ui::ScreenType;

class DungeonScreenTest : public DungeonMapTest {
protected:
    engine::ScrollRect* Scroll() const {
        return Map()
            ->gameObject()
            ->transform()
            ->Find("Scroll")
            ->gameObject()
            ->GetComponent<engine::ScrollRect>();
    }
    // Takes the node by its place along the map, counted from 0. Leaving the page destroys the
    // content, so a reference must not be kept past that; callers check that the map was built
    // first.
    BossItem& Node(std::size_t i) const { return *Map()->MapContent()->Items()[i]; }
    bool Shows(const BossItem& node, const std::string& decoration) const {
        return node.gameObject()->transform()->Find(decoration)->gameObject()->activeSelf();
    }
    static std::string CountOf(const engine::Ref<kestrune::ui::UiDrop>& drop) {
        return drop->gameObject()
            ->transform()
            ->Find("Count")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
};

TEST_F(DungeonScreenTest, NodesAndDotRowsFollowTheProgress) {
    struct Case {
        const char* name;
        const char* progress;
        // Index of the one boss that can be fought: lower ones are beaten, higher ones not yet
        // reached. It is the first boss whose bossDropComplete is not true, so an empty progress
        // gives 0.
        std::int32_t available;
    };
    const std::vector<Case> cases = {{"no run yet", "[]", 0},
                                     {"boss 0 rewarded, boss 1 reached",
                                      R"([{"id": 1, "startStamp": 1767000000,
              "bossData": [{"index": 0, "bossDropComplete": true},
                           {"index": 1, "bossDropComplete": false}]}])",
                                      1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.progress);
        ShowMap(1);
        ASSERT_NE(Map()->MapContent(), nullptr);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("node " + std::to_string(i));
            const auto index = static_cast<std::int32_t>(i);
            BossItem& node = Node(i);
            const bool current = index == c.available;
            EXPECT_EQ(Shows(node, "Current"), current);
            EXPECT_EQ(Shows(node, "Cracked"), index < c.available);
            EXPECT_EQ(Shows(node, "Locked"), index > c.available);
            // Locked means that the node takes no tap, so beaten bosses count too: with available
            // at 1, node 0 is cracked, node 2 is locked and both report true.
            EXPECT_EQ(node.IsLocked(), !current);
            EXPECT_EQ(node.Button()->IsLocked(), !current);
            EXPECT_EQ(Map()->MapContent()->Steps()[i]->IsOpened(), index < c.available);
        }
        EXPECT_EQ(Map()->CurrentBossItem(), &Node(static_cast<std::size_t>(c.available)));
        // A third of the way per beaten boss: 0 / 3 = 0 at the start and 1 / 3 after the first
        // one.
        EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), c.available / 3.0f);
        EXPECT_TRUE(Scroll()->enabled());
        screens->SwitchToCollections(kestrune::ui::SlideDirection::Right,
                                     kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
        Settle();
        EXPECT_EQ(Map()->MapContent(), nullptr) << "leaving the page destroys the map";
    }
    EXPECT_TRUE(requests->calls.empty()) << "nothing to claim";
}

TEST_F(DungeonScreenTest, NodesShowTheirBossAndRewardAndTheMapFitsItsArtWidth) {
    ShowMap(1);
    ASSERT_NE(Map()->MapContent(), nullptr);
    EXPECT_FLOAT_EQ(Map()->MapContent()->BackgroundTransform()->rect().height, 1000.0f)
        << "2000 high, laid out for 1080 wide, shown 540 wide";
    EXPECT_EQ(Node(0)
                  .gameObject()
                  ->transform()
                  ->Find("Title")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text(),
              "The Gravekeeper");
    ASSERT_EQ(Node(1).DropItems().size(), 2u);
    EXPECT_EQ(CountOf(Node(1).DropItems()[0]), "600");
    EXPECT_EQ(CountOf(Node(1).DropItems()[1]), "5");
    EXPECT_TRUE(Node(2).DropItems().empty());
    EXPECT_TRUE(Map()->IsReadyForInteraction());

    // Other events may be recorded as well, so they are filtered by name. Joining status and
    // league into one string lets a single comparison check their values, number and order.
    std::vector<std::string> statuses;
    for (const auto& [name, context] : events) {
        if (name != "BattleArenaEvent") continue;
        statuses.push_back(context["status"].get<std::string>() + ":" +
                           std::to_string(context["league"].get<int>()));
    }
    EXPECT_EQ(statuses, std::vector<std::string>{"enter_league:1"});
}

TEST_F(DungeonScreenTest, OnlyTheCurrentBossLeadsIntoItsBattle) {
    // Boss 1 has no entry at all here and still becomes the current one, since boss 0 is complete.
    SetProgress(R"([{"id": 1, "startStamp": 1767000000,
                     "bossData": [{"index": 0, "bossDropComplete": true}]}])");
    ShowMap(1);
    ASSERT_NE(Map()->CurrentBossItem(), nullptr);
    // OnClick is called on the node itself, so it has to refuse the tap without help from the lock
    // of its button.
    Node(0).OnClick();
    Node(2).OnClick();
    Settle();
    EXPECT_EQ(dungeons->CurrentBattle, nullptr) << "cracked and locked nodes take no tap";
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Dungeon);

    // Tapped twice with no frame between: the second tap must neither clear the battle nor upset
    // the switch of screens. The battle is set during the tap, while the screen is read after
    // Settle.
    Map()->CurrentBossItem()->OnClick();
    Map()->CurrentBossItem()->OnClick();
    ASSERT_NE(dungeons->CurrentBattle, nullptr);
    EXPECT_EQ(dungeons->CurrentBattle->DungeonId, 1);
    EXPECT_EQ(dungeons->CurrentBattle->BossLib->id, 8);
    Settle();
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::DungeonBattle);
}

// With all three bosses rewarded, showing the map is enough to claim the final reward, and the
// window waits for the server's answer. No node is current and the scroll stands at 3 / 3 = 1.
TEST_F(DungeonScreenTest, ACompletedDungeonGrantsItsFinalRewardOnce) {
    SetProgress(R"([{"id": 1, "startStamp": 1767000000,
                     "bossData": [{"index": 0, "bossDropComplete": true},
                                  {"index": 1, "bossDropComplete": true},
                                  {"index": 2, "bossDropComplete": true}]}])");
    ShowMap(1);
    ASSERT_NE(Map()->MapContent(), nullptr);
    EXPECT_EQ(Map()->CurrentBossItem(), nullptr) << "every boss is beaten";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shows(Node(i), "Cracked"));
        EXPECT_TRUE(Map()->MapContent()->Steps()[i]->IsOpened());
    }
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 1.0f);
    ASSERT_EQ(requests->calls, std::vector<std::string>{"dungeon.complete:1"});
    EXPECT_EQ(Shown("ChestReward"), nullptr) << "not before the answer";

    // Unlike the progress set above, the answer carries mainDropComplete, which records the final
    // reward as taken, and it brings the drop.
    const auto answer = json::FromJson<kestrune::DungeonCompleteResponse>(R"({
        "dungeons": [{"id": 1, "startStamp": 1767000000, "mainDropComplete": true,
                      "bossData": [{"index": 0, "bossDropComplete": true},
                                   {"index": 1, "bossDropComplete": true},
                                   {"index": 2, "bossDropComplete": true}]}],
        "drop": [{"id": 1, "currency1": 50}]})");
    requests->complete(answer);
    Settle();
    EXPECT_NE(Shown("ChestReward"), nullptr);

    // Shown again, the map claims nothing more.
    screens->SwitchToCollections(kestrune::ui::SlideDirection::Right,
                                 kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
    Settle();
    ShowMap(1);
    // The list of calls is not cleared in between, so the one old entry proves that no second
    // request was sent.
    EXPECT_EQ(requests->calls, std::vector<std::string>{"dungeon.complete:1"});
}

TEST_F(DungeonScreenTest, APlayingTutorialStepHoldsTheMapStill) {
    tutorial.playingTrigger = 34;
    ShowMap(1);
    ASSERT_NE(Map()->MapContent(), nullptr);
    EXPECT_FALSE(Scroll()->enabled());
}

TEST_F(DungeonScreenTest, TheCloseButtonAndTheBackKeyLeadToTheCollection) {
    ShowMap(1);
    ASSERT_TRUE(Click("Canvas/Dungeon/CloseBtn"));
    Settle();
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections);
    EXPECT_FALSE(Map()->IsReadyForInteraction());

    ShowMap(1);
    // CanGoBack acts as well as answers: the switch to the collection follows from the call
    // itself, with no Settle between.
    EXPECT_TRUE(Map()->CanGoBack());
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections);
}

TEST_F(DungeonScreenTest, ADungeonTheLibraryLacksShowsNoMap) {
    ShowMap(99);
    EXPECT_EQ(Map()->MapContent(), nullptr);
    EXPECT_EQ(Map()->CurrentBossItem(), nullptr);
}

}  // namespace
}  // namespace uitest
