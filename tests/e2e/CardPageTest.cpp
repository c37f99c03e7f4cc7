// The real client process against the real development server process: a card modified from its
// information page outside the tutorial. The modification window takes the player's modifier,
// the mutation starts on the server, and its speed-up, tapped again and again while its request
// is on its way, is bought once. Checked through the UI dump at quit, the client's log, the
// request log and the server's record.

#include "ClientLog.h"
#include "DungeonFixtures.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Cell =
    "App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
    "CharacterItemBig/";
constexpr const char* Page = "App/Canvas/GameParent/Game/CharacterInfo/";

// The diamonds the player starts with; the speed-up costs 10.
constexpr std::int64_t kDiamonds = 40;
constexpr std::int64_t kSpeedUpPrice = 10;

class CardPageTest : public SessionTest {
protected:
    // A returning player with one free card of level 1, one modifier and diamonds for a
    // speed-up, whose answer comes late, so that the taps fall while it is on its way.
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            WithOneCardOfLevelOne(fixtures, DungeonCard("Squire", 101, 19, 0), kDiamonds);
        });
        server->SetFaults({{"char.speedup", "delay:3000"}});
    }
};

TEST_F(CardPageTest, AModificationFromTheCardPageStartsAndItsSpeedUpIsBoughtOnce) {
    const std::string progress = "App/Canvas/CharacterMutationProgress/";
    const auto run = RunClient("modify",
                               std::string(FirstRun) + "wait 2\nclick " + Cell +
                                   "Button\nwait 1\nclick " + Cell +
                                   "AdditionalContent/InfoBtn 10\nwait-active " + Page +
                                   "MainArea 10\nwait 1\nclick " + Page +
                                   R"(MainArea/ModifyArea/SetModifiersBtn 10
wait-active App/Canvas/Modification/ModifyBtn 10
wait 1
click "App/Canvas/Modification/Inventory/Viewport/Content/InventoryItem(Clone)/Button" 10
wait 1
click App/Canvas/Modification/ModifyBtn
wait-active )" + progress + R"(Progress/SpeedupBtn 20
wait 2
# three taps while the first purchase is on its way
click )" + progress + R"(Progress/SpeedupBtn
click )" + progress + R"(Progress/SpeedupBtn
click )" + progress + R"(Progress/SpeedupBtn
wait 3
)",
                               {}, 150);
    ASSERT_EQ(run.status, 0) << run.err;
    // The collection cell and the modification window trace their taps.
    EXPECT_TRUE(CleanLog(run.err, {"OnModifyBtnClick", "CharacterItem Click"}));
    EXPECT_EQ(Count("char.modify"), 1u);
    EXPECT_EQ(Count("char.speedup"), 1u);
    const json::Value player = StoredPlayer();
    EXPECT_EQ(player["currency"]["currency1"].get<std::int64_t>(), kDiamonds - kSpeedUpPrice);
    EXPECT_EQ(Counter(run.out, "Currency1Panel"), std::to_string(kDiamonds - kSpeedUpPrice))
        << run.out;
    // The modifier went into the card.
    for (const auto& modifier : player.value("modifiers", json::Value::array())) {
        if (modifier.value("id", 0) == 1) {
            EXPECT_EQ(modifier.value("count", 0), 0);
        }
    }
}

}  // namespace
}  // namespace kestrune::e2e
