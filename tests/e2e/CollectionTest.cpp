// The real client process against the real development server process: the collections page
// the session opens on shows the player's cards in its grid, and a tap on a card opens the card's
// panel of buttons. Checked through the UI dump at quit.

#include "ClientLog.h"
#include "SessionTest.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Grid =
    "GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/";

json::Value Card(const char* name, int libId, int age) {
    return {{"name", name},
            {"libId", libId},
            {"state", 3},
            {"stateCompleteStamp", 0},
            {"level", 1},
            {"xp", 0},
            {"age", age},
            {"currentGeneration", {{"image", "char_" + std::to_string(libId)}}},
            {"win", 0},
            {"lost", 0},
            {"baseImage", "char_" + std::to_string(libId)},
            {"battleStreak", 0}};
}

// The destroy reward window: its rewards shown, then the tap that takes the player back.
constexpr const char* TheRewardTapped = R"(
wait-active App/Canvas/DestroyReward 10
wait 5
click App/Canvas/DestroyReward/AllRewardsContent/ContentHider 10
wait 2
)";

// From the collection's first card through its information page to the destroy window.
std::string ToTheDestroyWindow() {
    const std::string page = "App/Canvas/GameParent/Game/CharacterInfo";
    return std::string(R"(
wait 2
click App/Canvas/)") +
           Grid + R"(CharacterItemBig/Button
wait 1
click App/Canvas/)" +
           Grid + R"(CharacterItemBig/AdditionalContent/InfoBtn 10
wait-active )" +
           page + R"( 10
wait 1
click )" + page +
           R"(/MainArea/BanishBtn 10
wait-active App/Canvas/CharacterDestroy/CancelBtn 10
wait 1
)";
}

// The same, and the destroy window's destroy button tapped.
std::string ToTheDestroy() {
    return ToTheDestroyWindow() + "click App/Canvas/CharacterDestroy/DestroyBtn 10\n";
}

class CollectionTest : public SessionTest {
protected:
    // A new player with two cards and three slots, and nothing waiting that would open a window
    // over the page.
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            json::Value& player = fixtures["newPlayer"];
            player["cards"] =
                json::Value::array({Card("Squire", 101, 19), Card("Warden", 201, 33)});
            player["slots"] = 3;
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
        });
    }
};

TEST_F(CollectionTest, TheGridShowsThePlayersCardsAndATapOpensTheCardsPanel) {
    const auto run = RunClient("grid", std::string(FirstRun) + R"(
wait 2
click App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/CharacterItemBig/Button
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string grid = Grid;
    // Two cards, one empty slot and the slot offer: four places, the big cells.
    EXPECT_EQ(TextOf(run.out, "GameParent/Game/Collections/CharactersTab/Text"), "Cards")
        << run.out;
    EXPECT_TRUE(Shows(run.out, grid + "CharacterItemBig")) << run.out;
    EXPECT_TRUE(Shows(run.out, grid + "CharacterEmptyItemBig")) << run.out;
    EXPECT_TRUE(Shows(run.out, grid + "CharacterAddItemBig")) << run.out;
    // Both cards have a cell (the two cells share their template's name, so the dump is read
    // line by line).
    std::vector<std::string> ages;
    const std::string ageLine = "App/Canvas/" + grid + "CharacterItemBig/Age [active] \"";
    for (std::size_t at = run.out.find(ageLine); at != std::string::npos;
         at = run.out.find(ageLine, at + 1)) {
        const std::size_t start = at + ageLine.size();
        ages.push_back(run.out.substr(start, run.out.find('"', start) - start));
    }
    std::sort(ages.begin(), ages.end());
    EXPECT_EQ(ages, (std::vector<std::string>{"Age 19", "Age 33"})) << run.out;
    // The tapped card is free: its panel, the only one open, offers the card's information,
    // the arena and the mutation. (Selected, the cell is drawn after the next row's cells.)
    const std::string panel = "App/Canvas/" + grid + "CharacterItemBig/AdditionalContent";
    const auto count = [&run](const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = run.out.find(line); at != std::string::npos;
             at = run.out.find(line, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(panel + " [active]"), 1u) << run.out;
    EXPECT_EQ(count(panel + "/InfoBtn/Graphic/Text [active] \"Info\""), 1u) << run.out;
    EXPECT_EQ(count(panel + "/ArenaBtn [active"), 1u) << run.out;
    EXPECT_EQ(count(panel + "/MutationBtn [active"), 1u) << run.out;
    EXPECT_EQ(count(panel + "/WatchBtn [active"), 0u) << run.out;
}

// A card destroyed from its information page: the destroy window asks, the destroy reward
// window sends the destroy and shows what it gives back, and a tap takes the player back; the
// server's record has the card gone and its reward granted, once.
TEST_F(CollectionTest, ACardDestroyedFromItsPageGivesItsRewardOnce) {
    const json::Value before = [&] {
        const auto run = RunClient("first", std::string(FirstRun) + "wait 2\n");
        EXPECT_EQ(run.status, 0) << run.err;
        return StoredPlayer();
    }();
    ASSERT_EQ(before["cards"].size(), 2u);
    const auto run = RunClient("destroy", std::string(R"(
wait-active App/Canvas/GameParent/Game/Collections 60
)") + ToTheDestroy() + TheRewardTapped);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count("char.destroy"), 1u);
    EXPECT_FALSE(Shows(run.out, "DestroyReward")) << run.out;
    EXPECT_FALSE(Shows(run.out, "CharacterDestroy")) << run.out;
    const json::Value after = StoredPlayer();
    EXPECT_EQ(after["cards"].size(), 1u);
    // The reward of a common card of level 1: its rarity's base and level drops.
    const auto coins = [](const json::Value& player) {
        return player["currency"]["currency2"].get<std::int64_t>();
    };
    const auto diamonds = [](const json::Value& player) {
        return player["currency"]["currency1"].get<std::int64_t>();
    };
    EXPECT_GT(coins(after) + diamonds(after), coins(before) + diamonds(before));
    // The reward flew into the counters, which end as the record has it.
    EXPECT_EQ(Counter(run.out, "Currency1Panel"), std::to_string(diamonds(after))) << run.out;
    EXPECT_EQ(Counter(run.out, "Currency2Panel"), std::to_string(coins(after))) << run.out;
}

// The destroy window's look opens the card's preview over it; closed, the preview leaves the
// destroy window, and its cancel the card: nothing is destroyed.
TEST_F(CollectionTest, TheDestroyWindowsLookOpensThePreviewAndItsCancelKeepsTheCard) {
    const auto run = RunClient("destroy-look", std::string(FirstRun) + ToTheDestroyWindow() + R"(
click App/Canvas/CharacterDestroy/Picture/LookBtn
wait-active App/Canvas/CharacterPreview/TapBtn 10
wait 1
click App/Canvas/CharacterPreview/TapBtn
wait 1
click App/Canvas/CharacterDestroy/CancelBtn 10
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"CharacterItem Click"}));
    EXPECT_FALSE(Shows(run.out, "CharacterPreview")) << run.out;
    EXPECT_FALSE(Shows(run.out, "CharacterDestroy")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/CharacterInfo/MainArea")) << run.out;
    EXPECT_EQ(Count("char.destroy"), 0u);
    EXPECT_EQ(StoredPlayer()["cards"].size(), 2u);
}

// A destroy the server refuses: the destroy reward window closes with an alert, the player is
// back on the collection with the card still there, and the game takes taps.
TEST_F(CollectionTest, ACardDestroyTheServerRefusesLeavesTheCardAndTheCollectionUsable) {
    server->SetFaults({{"char.destroy", "code:5"}});
    const auto run = RunClient("refused-destroy", std::string(FirstRun) + ToTheDestroy() + R"(
wait-active App/Canvas/Alert/Btn 20
wait 1
click App/Canvas/Alert/Btn
wait-active App/Canvas/GameParent/Game/Collections 10
# back on the collection the news of the day comes: closed
wait-active App/Canvas/NewsWindow 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
# the game takes taps: the shop opens from the HUD
click App/Canvas/GameParent/Game/BottomPanel/Content/ShopBtn
wait-active App/Canvas/GameParent/Game/Shop 10
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"CharacterItem Click", "char.destroy"}));
    EXPECT_EQ(Count("char.destroy"), 1u);
    EXPECT_FALSE(Shows(run.out, "DestroyReward")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Alert")) << run.out;
    EXPECT_EQ(StoredPlayer()["cards"].size(), 2u);
}

// A burning card destroyed from its page: the burning strip's card without the rescue offer
// opens its page in burning mode, the destroy window asks, the destroy reward window sends the
// destroy and shows what it gives back; the server's record has the burning card gone, the
// other one kept and the reward granted, once.
TEST_F(CollectionTest, ABurningCardDestroyedFromItsPageGoesAndGivesItsRewardOnce) {
    std::int64_t coinsBefore = 0;
    UseServerFixtures([&coinsBefore](json::Value& fixtures) {
        json::Value& player = fixtures["newPlayer"];
        coinsBefore = player["currency"]["currency2"].get<std::int64_t>();
        player["cards"] = json::Value::array({Card("Squire", 101, 19), Card("Warden", 201, 33)});
        // Both slots taken, so that new cards stay burning.
        player["slots"] = 2;
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array();
        const std::int64_t start = testsupport::DevServerProcess::kStartTime / 1000;
        // The rescue offer goes to the card that burns first, the second in the strip; the first
        // burns hours later and opens its page.
        json::Value later = Card("Bard", 201, 25);
        later["id"] = "burning-later";
        later["currentGeneration"]["id"] = "burning-later-g1";
        later["state"] = 2;
        later["stateCompleteStamp"] = start + 3 * 3600;
        json::Value sooner = Card("Duellist", 301, 28);
        sooner["id"] = "burning-sooner";
        sooner["currentGeneration"]["id"] = "burning-sooner-g1";
        sooner["state"] = 2;
        sooner["stateCompleteStamp"] = start + 2 * 3600;
        player["tempCards"] = json::Value::array({later, sooner});
    });
    const std::string burning =
        "App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/"
        "BurnContent/Items/CharacterBurnItem/Button";
    const std::string page = "App/Canvas/GameParent/Game/CharacterInfo";
    const auto run = RunClient("burning", std::string(FirstRun) + R"(
# the offer to keep the card that burns first opens by itself: declined; then the news of the day
wait-active App/Canvas/SpecialOfferSaveBurningCard/CloseBtn 10
wait 1
click App/Canvas/SpecialOfferSaveBurningCard/CloseBtn
wait-active App/Canvas/NewsWindow/CloseBtn 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 2
click )" + burning + R"( 10
wait-active )" + page + R"(/MainArea 10
wait 1
click )" + page + R"(/MainArea/BanishBtn 10
wait-active App/Canvas/CharacterDestroy 10
wait 1
click App/Canvas/CharacterDestroy/DestroyBtn 10
)" + TheRewardTapped,
                               {}, 120);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    ASSERT_EQ(Count("char.destroy"), 1u);
    EXPECT_EQ(RequestArg(Requests("char.destroy")[0], "charId"), "burning-later");
    EXPECT_FALSE(Shows(run.out, "DestroyReward")) << run.out;
    EXPECT_FALSE(Shows(run.out, "CharacterDestroy")) << run.out;
    // The card was destroyed, not burned: no burn notice took the reward window's place.
    EXPECT_FALSE(Shows(run.out, "CharacterBurn")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    const json::Value after = StoredPlayer();
    ASSERT_EQ(after["tempCards"].size(), 1u) << json::Dump(after["tempCards"]);
    EXPECT_EQ(after["tempCards"][0]["id"], "burning-sooner");
    EXPECT_EQ(after["cards"].size(), 2u);
    // A common card of level 1 gives back its rarity's base coins.
    EXPECT_EQ(after["currency"]["currency2"].get<std::int64_t>(), coinsBefore + 10);
    EXPECT_EQ(Counter(run.out, "Currency2Panel"),
              std::to_string(after["currency"]["currency2"].get<std::int64_t>()))
        << run.out;
}

// The inventory tab lists the player's modifier; destroyed from its information window, it is
// gone on the server and its drop granted, once.
TEST_F(CollectionTest, AModifierDestroyedFromTheInventoryGivesItsDropOnce) {
    const std::string item =
        "\"App/Canvas/GameParent/Game/Collections/InventoryContent/Scroll/Viewport/Content/"
        "InventoryItem(Clone)/Button\"";
    const auto run = RunClient("modifier", std::string(FirstRun) + R"(
wait 2
click App/Canvas/GameParent/Game/Collections/InventoryTab
wait 1
click )" + item + R"( 10
wait-active App/Canvas/ModifierInfo/DeleteBtn 10
wait 1
click App/Canvas/ModifierInfo/DeleteBtn
wait-active App/Canvas/ModifierDestroy/DestroyBtn 10
wait 1
click App/Canvas/ModifierDestroy/DestroyBtn
)" + TheRewardTapped);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(Count("modifier.destroy"), 1u);
    EXPECT_FALSE(Shows(run.out, "DestroyReward")) << run.out;
    const json::Value player = StoredPlayer();
    for (const auto& modifier : player.value("modifiers", json::Value::array())) {
        if (modifier.value("id", 0) == 1) {
            EXPECT_EQ(modifier.value("count", 0), 0);
        }
    }
    EXPECT_EQ(Counter(run.out, "Currency2Panel"),
              std::to_string(player["currency"]["currency2"].get<std::int64_t>()))
        << run.out;
}

// Back from a card's information page, the inventory tab opens and lists the player's modifier.
// The return to the collection is the session's first chance to show the news of the day that
// waits for the collection, so the news window comes first; a tap meant for the tab closes it.
TEST_F(CollectionTest, AfterACardsPageTheInventoryTabOpensWithItsItems) {
    const std::string page = "App/Canvas/GameParent/Game/CharacterInfo";
    const std::string collections = "App/Canvas/GameParent/Game/Collections";
    const auto run = RunClient("page-then-inventory", std::string(FirstRun) + R"(
wait 2
click App/Canvas/)" + Grid + R"(CharacterItemBig/Button
wait 1
click App/Canvas/)" + Grid + R"(CharacterItemBig/AdditionalContent/InfoBtn 10
wait-active )" + page + R"(/MainArea 10
wait 1
# back (the page's back button lies under the HUD's profile button: the back key)
key Escape
wait-active )" + collections + R"(/CharactersContent 10
# the news of the day, held back since the session opened, comes over the collection first
wait-active App/Canvas/NewsWindow/CloseBtn 10
wait 1
click App/Canvas/NewsWindow/CloseBtn
wait 1
click )" + collections + R"(/InventoryTab 10
wait 2
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"CharacterItem Click"}));
    EXPECT_FALSE(Shows(run.out, "GameParent/Game/CharacterInfo")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections/InventoryContent")) << run.out;
    EXPECT_FALSE(Shows(run.out, "GameParent/Game/Collections/CharactersContent")) << run.out;
    EXPECT_TRUE(Shows(run.out,
                      "GameParent/Game/Collections/InventoryContent/Scroll/Viewport/Content/"
                      "InventoryItem(Clone)"))
        << run.out;
}

// The all-fight button sends each free card of the player to battle once, even when tapped
// twice.
TEST_F(CollectionTest, TheAllFightButtonSendsEveryFreeCardToBattleOnce) {
    const std::string button =
        "App/Canvas/GameParent/Game/Collections/CharactersContent/AllFightBtn";
    const auto run = RunClient("allfight", std::string(FirstRun) + R"(
wait 2
click )" + button + R"( 10
click )" + button + R"( 10
wait 3
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count("battle.create"), 2u) << run.out;
    std::vector<std::string> sent;
    for (const auto& request : Requests("battle.create"))
        sent.push_back(json::Dump(request["args"]));
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end()) << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
