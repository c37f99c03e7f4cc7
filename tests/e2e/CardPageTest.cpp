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
// The coins a generation switch costs.
constexpr std::int64_t kSwitchPrice = 200;

// From the collection's first card to its information page, its carousel centred.
std::string ToThePage() {
    return std::string("wait 2\nclick ") + Cell + "Button\nwait 1\nclick " + Cell +
           "AdditionalContent/InfoBtn 10\nwait-active " + Page + "MainArea 10\nwait 1\n";
}

// The centred card view's picture on the page (the carousel's views share their name; the
// first is the card's).
const std::string PageCard =
    std::string(Page) + "MainArea/Carousel/Content/ItemTemplate(Clone)/Item/Picture/";

// On the page: the modification window, the player's modifier into the card, Modify.
std::string ModifyWithTheModifier() {
    return std::string("click ") + Page + R"(MainArea/ModifyArea/SetModifiersBtn 10
wait-active App/Canvas/Modification/ModifyBtn 10
wait 1
click "App/Canvas/Modification/Inventory/Viewport/Content/InventoryItem(Clone)/Button" 10
wait 1
click App/Canvas/Modification/ModifyBtn
)";
}

std::int64_t Coins(const json::Value& player) {
    return player["currency"]["currency2"].get<std::int64_t>();
}

const json::Value& FirstCard(const json::Value& player) { return player["cards"][0]; }

class CardPageTest : public SessionTest {
protected:
    // A returning player with one free card of level 1, one modifier and diamonds for a
    // speed-up.
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            WithOneCardOfLevelOne(fixtures, DungeonCard("Squire", 101, 19, 0), kDiamonds);
        });
    }
};

TEST_F(CardPageTest, AModificationFromTheCardPageStartsAndItsSpeedUpIsBoughtOnce) {
    // A rare card, whose mutation is longer than its last minutes, so that the speed-up is on
    // offer; its answer comes late, so that the taps fall while it is on its way.
    UseServerFixtures([](json::Value& fixtures) {
        WithOneCardOfLevelOne(fixtures, DungeonCard("Duellist", 301, 19, 0), kDiamonds);
    });
    server->SetFaults({{"char.speedup", "delay:3000"}});
    const std::string progress = "App/Canvas/CharacterMutationProgress/";
    const auto run =
        RunClient("modify", std::string(FirstRun) + ToThePage() + ModifyWithTheModifier() + R"(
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

// The look button of the page's card opens the card's preview; its look button opens the card's
// details over it; both close again, and the page is left as it was.
TEST_F(CardPageTest, TheCardsPreviewAndItsDetailsOpenFromThePageAndClose) {
    const std::string preview = "App/Canvas/CharacterPreview/";
    const std::string details = "App/Canvas/CharacterInfo/";
    const auto open = RunClient(
        "preview", std::string(FirstRun) + ToThePage() + "click " + PageCard +
                       "LookBtn 10\nwait-active " + preview + "LookBtn 10\nwait 1\nclick " +
                       preview + "LookBtn\nwait-active " + details + "CloseBtn 10\nwait 2\n");
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_TRUE(CleanLog(open.err, {"CharacterItem Click"}));
    EXPECT_TRUE(Shows(open.out, "CharacterPreview")) << open.out;
    EXPECT_EQ(TextOf(open.out, "CharacterPreview/Age"), "Age 19") << open.out;
    EXPECT_EQ(TextOf(open.out, "CharacterPreview/Level/Title"), "1") << open.out;
    EXPECT_TRUE(Shows(open.out, "CharacterInfo")) << open.out;
    EXPECT_EQ(TextOf(open.out, "CharacterInfo/Age"), "Age 19") << open.out;
    EXPECT_FALSE(TextOf(open.out, "CharacterInfo/Name").empty()) << open.out;
    // The card has no modifier: neither window shows a slot.
    EXPECT_FALSE(Shows(open.out, "CharacterPreview/Modifiers")) << open.out;
    EXPECT_FALSE(Shows(open.out, "CharacterInfo/Modifiers/Slots/SlotTemplate(Clone)")) << open.out;

    const auto closed = RunClient(
        "preview-closed", ToThePage() + "click " + PageCard + "LookBtn 10\nwait-active " + preview +
                              "LookBtn 10\nwait 1\nclick " + preview + "LookBtn\nwait-active " +
                              details + "CloseBtn 10\nwait 1\nclick " + details +
                              "CloseBtn\nwait 1\nclick " + preview + "TapBtn\nwait 2\n");
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_TRUE(CleanLog(closed.err, {"CharacterItem Click"}));
    EXPECT_FALSE(Shows(closed.out, "CharacterPreview")) << closed.out;
    EXPECT_FALSE(Shows(closed.out, "CharacterInfo")) << closed.out;
    EXPECT_TRUE(Shows(closed.out, "GameParent/Game/CharacterInfo/MainArea")) << closed.out;
}

// The page's back button stands clear of the HUD: its tap closes the page back to the collection
// and opens nothing of the HUD's (the profile panel above it).
TEST_F(CardPageTest, TheBackButtonLeavesThePageForTheCollection) {
    const auto run = RunClient("back", std::string(FirstRun) + ToThePage() + "click " + Page +
                                           "MainArea/BackBtn 10\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"CharacterItem Click"}));
    EXPECT_FALSE(Shows(run.out, "GameParent/Game/CharacterInfo/MainArea")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections/CharactersContent")) << run.out;
    EXPECT_FALSE(Shows(run.out, "App/Canvas/Profile")) << run.out;
}

// The page's other ways for a lone card without modifiers: its info button explains the page
// (the back key closes the explanation), its destroy button is locked (a player keeps a card),
// and its modify button offers a chest with modifiers.
TEST_F(CardPageTest, ALoneCardWithoutModifiersGetsTheExplanationAndTheChestOffer) {
    UseServerFixtures([](json::Value& fixtures) {
        WithOneCardOfLevelOne(fixtures, DungeonCard("Squire", 101, 19, 0), kDiamonds);
        fixtures["newPlayer"]["modifiers"] = json::Value::array();
    });
    const auto run = RunClient("explained", std::string(FirstRun) + ToThePage() + "click " + Page +
                                                R"(MainArea/InfoBtn 10
wait-active App/Canvas/CharacterInfoMiniTutorial 10
wait 1
key Escape
wait 1
click )" + Page + R"(MainArea/BanishBtn
wait 1
click )" + Page + R"(MainArea/ModifyArea/SetModifiersBtn 10
wait-active App/Canvas/ChestBuy/CloseBtn 10
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err, {"CharacterItem Click"}));
    EXPECT_FALSE(Shows(run.out, "CharacterInfoMiniTutorial")) << run.out;
    EXPECT_FALSE(Shows(run.out, "CharacterDestroy")) << run.out;
    EXPECT_EQ(
        LineOf(run.out, "GameParent/Game/CharacterInfo/MainArea/BanishBtn").find("interactable"),
        std::string::npos)
        << run.out;
    EXPECT_TRUE(Shows(run.out, "ChestBuy")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/CharacterInfo/MainArea")) << run.out;
    EXPECT_EQ(Count("char.modify"), 0u);
}

// A whole mutation outside the tutorial: the modifier goes in, the get-now ends the mutation, the
// new look is revealed and kept. The card's generation log then lists both looks, and the switch
// back to the first, confirmed and paid, makes it the card's look again and opens the card's page.
TEST_F(CardPageTest, AMutationMakesASecondLookAndTheLogSwitchesBackToTheFirst) {
    const std::string progress = "App/Canvas/CharacterMutationProgress/";
    const std::string log = "App/Canvas/GameParent/Game/CharacterLog/";
    const auto mutated =
        RunClient("mutation", std::string(FirstRun) + ToThePage() + ModifyWithTheModifier() + R"(
# the mutation is shorter than its last minutes: the get-now is offered at once
wait-active )" + progress + R"(Progress/GetNowBtn 30
wait 1
click )" + progress + R"(Progress/GetNowBtn
# the new look revealed, a tap goes on to the result
wait-active )" + progress + R"(AnimationContent/TapArea 60
wait 1
click )" + progress + R"(AnimationContent/TapArea
wait-active )" + progress + R"(Complete/OkBtn 20
wait 2
click )" + progress + R"(Complete/OkBtn
wait 3
)",
                  {}, 150);
    ASSERT_EQ(mutated.status, 0) << mutated.err;
    EXPECT_TRUE(CleanLog(mutated.err, {"OnModifyBtnClick", "CharacterItem Click"}));
    EXPECT_EQ(Count("char.modify"), 1u);
    EXPECT_EQ(Count("char.speedup"), 1u);
    EXPECT_FALSE(Shows(mutated.out, "CharacterMutationProgress")) << mutated.out;
    const json::Value after = StoredPlayer();
    const json::Value& card = FirstCard(after);
    ASSERT_EQ(card["generations"].size(), 2u) << json::Dump(card);
    const std::string first = card["generations"][0].get<std::string>();
    const std::string second = card["generations"][1].get<std::string>();
    EXPECT_EQ(card["currentGeneration"]["id"], second) << json::Dump(card);
    EXPECT_EQ(card["state"], 3) << json::Dump(card);
    EXPECT_EQ(after["currency"]["currency1"].get<std::int64_t>(), kDiamonds - kSpeedUpPrice);

    const std::int64_t coins = Coins(after);
    const auto switched = RunClient("switch", ToThePage() + "click " + Page + R"(MainArea/LogBtn 10
wait-active )" + log + R"(Carousel/Content/ItemTemplate(Clone) 20
wait 3
# the log opens on the card's current look, the last; the first is one to the left
click )" + log + R"(LeftArrow
wait 2
click )" + log + R"(Carousel/Content/ItemTemplate(Clone)/Item/RevertBtn 10
wait-active App/Canvas/CharacterLogConfirm/OkBtn 10
wait 1
click App/Canvas/CharacterLogConfirm/OkBtn
wait-active )" + Page + R"(MainArea 20
wait 2
)",
                                    {}, 120);
    ASSERT_EQ(switched.status, 0) << switched.err;
    EXPECT_TRUE(CleanLog(switched.err, {"CharacterItem Click"}));
    EXPECT_EQ(Count("char.history"), 1u);
    ASSERT_EQ(Count("char.switchMod"), 1u);
    EXPECT_EQ(RequestArg(Requests("char.switchMod")[0], "modId"), first);
    EXPECT_FALSE(Shows(switched.out, "CharacterLogConfirm")) << switched.out;
    EXPECT_FALSE(Shows(switched.out, "GameParent/Game/CharacterLog")) << switched.out;
    const json::Value back = StoredPlayer();
    EXPECT_EQ(FirstCard(back)["currentGeneration"]["id"], first) << json::Dump(FirstCard(back));
    EXPECT_EQ(Coins(back), coins - kSwitchPrice);
    EXPECT_EQ(Counter(switched.out, "Currency2Panel"), std::to_string(coins - kSwitchPrice))
        << switched.out;
}

}  // namespace
}  // namespace kestrune::e2e
