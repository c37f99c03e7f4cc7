/*
 * Checks how shop sections fill their slots and when they draw again. InitShop draws what is
 * missing or due, TryUpdateShop redraws sections whose end time has passed, and the getters read
 * the result from the local record. For each slot the record keeps the current item and the ids
 * already used, and the tests read the size of that used list to tell whether a draw took place.
 * The clock moves only when a test advances it, so both sides of a boundary can be tested to the
 * second.
 */
#include "player/ShopScreenController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "player/OfferTestDoubles.h"
#include "player/SessionControllersFixture.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

using Ids = std::vector<std::int32_t>;

constexpr std::int32_t Day = 86400;

// Coins (shop type 9) rotate daily over three slots: items 11 and 12 for slot 1, 13 for slot 2,
// 14 for any slot. Energy (shop type 2) has one slot and does not rotate. Chests of the shop
// (type 1) rotate hourly; diamonds (bank type 1) rotate daily and their item 31 has rules only
// while the targeting passes.
constexpr std::string_view kLibrary = R"({
    "shopType":[{"id":9,"slotCount":3,"slotUpdate":true,"slotUpdateInterval":86400},
                {"id":2,"slotCount":1,"slotUpdate":false},
                {"id":1,"slotCount":1,"slotUpdate":true,"slotUpdateInterval":3600},
                {"id":5,"slotCount":1,"slotUpdate":true,"slotUpdateInterval":0}],
    "bankType":[{"id":1,"slotCount":1,"slotUpdate":true,"slotUpdateInterval":86400},
                {"id":4,"slotCount":1,"slotUpdate":true,"slotUpdateInterval":7200}],
    "shop":[{"id":11,"type":9,"slotPosition":1,"targeting":[{"id":1}]},
            {"id":12,"type":9,"slotPosition":1,"targeting":[{"id":1}]},
            {"id":13,"type":9,"slotPosition":2,"targeting":[{"id":1}]},
            {"id":14,"type":9,"slotPosition":0,"targeting":[{"id":1}]},
            {"id":21,"type":2,"targeting":[{"id":1}]},
            {"id":22,"type":2,"targeting":[{"id":1}]},
            {"id":41,"type":1,"targeting":[{"id":1}]},
            {"id":51,"type":5,"targeting":[{"id":1}]},
            {"id":52,"type":5,"targeting":[{"id":1}]}],
    "bank":[{"id":31,"identificator":"d","type":1,"targeting":[{"id":1}]},
            {"id":42,"identificator":"c","type":4,"targeting":[{"id":1}]}],
    "locale":{}})";

// Holds the four libraries the sections are drawn from. The controller gets only the player and
// the targeting, so the libraries are loaded before it is built.
class ShopScreenControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        TimeUtil::Reset();
        const auto document = LibrariesData::Parse(kLibrary);
        shop.Load(document);
        shopTypes.Load(document);
        bank.Load(document);
        bankTypes.Load(document);
        targeting = std::make_shared<testing::SwitchTargeting>();
        controller = std::make_unique<ShopScreenController>(player, targeting);
    }

    void TearDown() override {
        controller.reset();
        TimeUtil::Reset();
        SessionControllersTest::TearDown();
    }

    // The reloaded record is all that carries the earlier draws over to the new controller.
    void Restart() {
        testing::ReloadLocalRecord(*player);
        controller = std::make_unique<ShopScreenController>(player, targeting);
    }

    // Looks the category up in the record on each call, so it stays usable after Restart has
    // reloaded that record.
    ShopScreenData::Category& coins() { return local().ShopScreen.CoinsShopCategory; }

    ShopLibrary shop;
    ShopTypeLibrary shopTypes;
    BankLibrary bank;
    BankTypeLibrary bankTypes;
    std::shared_ptr<testing::SwitchTargeting> targeting;
    std::unique_ptr<ShopScreenController> controller;
};

TEST_F(ShopScreenControllerTest, SlotsDrawTheirOwnItemsAndRepeatOnlyAfterAll) {
    const std::int32_t start = Now();
    controller->InitShop();
    const Ids first = controller->GetCoinsShopIds();
    ASSERT_EQ(first.size(), 3u);
    // Items 11 and 12 both belong to slot 1 and either may be drawn first, so later checks are
    // written relative to this draw.
    EXPECT_TRUE(first[0] == 11 || first[0] == 12);
    EXPECT_EQ(first[1], 13);
    EXPECT_EQ(first[2], 14) << "the any-slot item only where no item is meant for the slot";
    EXPECT_EQ(coins().UpdateTimestamp, start + Day);
    EXPECT_EQ(controller->GetCoinsUpdateRemainingTime(), Day);
    EXPECT_TRUE(sync->IsDirty());

    // At exactly start + Day the remaining time is 0 and the slots stay; one second later the
    // rotation is due.
    AdvanceSeconds(Day);
    controller->TryUpdateShop();
    EXPECT_EQ(controller->GetCoinsShopIds(), first) << "due only once the end time has passed";
    EXPECT_EQ(controller->GetCoinsUpdateRemainingTime(), 0);

    AdvanceSeconds(1);
    controller->TryUpdateShop();
    const Ids second = controller->GetCoinsShopIds();
    EXPECT_EQ(second[0], first[0] == 11 ? 12 : 11) << "the other item of slot 1";
    EXPECT_EQ(second[1], 13);
    // The new end is counted from the old end, not from the moment of the draw, which would give
    // start + 2 * Day + 1.
    EXPECT_EQ(coins().UpdateTimestamp, start + 2 * Day) << "the rotation keeps its phase";
    EXPECT_EQ(coins().Slots[0].UsedIds.size(), 2u);

    // The clock is now at start + 2 * Day + 1, again past the end. Slot 1 has used both 11 and 12,
    // so its list is cleared and holds just the new draw.
    AdvanceSeconds(Day);
    controller->TryUpdateShop();
    EXPECT_EQ(coins().Slots[0].UsedIds.size(), 1u) << "all shown: the slot starts over";
}

TEST_F(ShopScreenControllerTest, ALateRotationDrawsOnceAndEndsOnTheNextBoundary) {
    const std::int32_t start = Now();
    controller->InitShop();
    // Three ends have been missed: Day, 2 * Day and 3 * Day. The next one still ahead is start + 4
    // * Day, which leaves Day - 100 seconds.
    AdvanceSeconds(3 * Day + 100);
    controller->InitShop();
    EXPECT_EQ(coins().Slots[1].UsedIds.size(), 1u) << "slot 2 has a single item";
    EXPECT_EQ(coins().Slots[0].UsedIds.size(), 2u) << "one draw, not three";
    EXPECT_EQ(coins().UpdateTimestamp, start + 4 * Day);
    EXPECT_EQ(controller->GetCoinsUpdateRemainingTime(), Day - 100);
}

TEST_F(ShopScreenControllerTest, ASectionWithoutRotationIsDrawnAfreshAtEveryInit) {
    std::set<std::int32_t> seen;
    // Repeats until both energy items have turned up. If each draw is an even pick, 40 draws of
    // the same item have a chance of 1 in 2^39, so the limit just keeps a failing run from looping
    // forever.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        controller->InitShop();
        const auto& energy = local().ShopScreen.EnergyShopCategory;
        ASSERT_EQ(energy.Slots.size(), 1u);
        EXPECT_EQ(energy.Slots[0].UsedIds.size(), 1u) << "its used ids start empty each time";
        seen.insert(energy.Slots[0].CurrentId);
        controller->TryUpdateShop();
        // A rotation would have drawn the other item too and made this 2.
        EXPECT_EQ(energy.Slots[0].UsedIds.size(), 1u) << "it never rotates by time";
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{21, 22}));
    // -1 is the answer for a section that has no rotation timer.
    EXPECT_EQ(controller->GetEnergyUpdateRemainingTime(), -1);
}

// Shop type 5 has slotUpdate on but an interval of 0. Taken literally it would be due again after
// any second; instead it has no timer. It has two items, 51 and 52, so an unwanted redraw after
// the ten seconds would show as a second used id.
TEST_F(ShopScreenControllerTest, ARotationWithoutAnIntervalCountsAsNoRotation) {
    controller->InitShop();
    ASSERT_EQ(controller->GetModifiersShopIds().size(), 1u);
    EXPECT_EQ(controller->GetModifiersUpdateRemainingTime(), -1);
    AdvanceSeconds(10);
    controller->TryUpdateShop();
    EXPECT_EQ(local().ShopScreen.ModifiersShopCategory.Slots[0].UsedIds.size(), 1u);
}

TEST_F(ShopScreenControllerTest, ASectionWithoutEligibleItemsKeepsItsSlots) {
    controller->InitShop();
    const Ids diamonds = controller->GetDiamondsBankIds();
    ASSERT_EQ(diamonds, Ids{31});
    const auto end = local().ShopScreen.DiamondsBankCategory.UpdateTimestamp;
    // From here no item is eligible. The section is due, but with nothing to draw it keeps both
    // its old item and its old end time instead of going empty.
    targeting->pass = false;
    AdvanceSeconds(Day + 1);
    controller->TryUpdateShop();
    EXPECT_EQ(controller->GetDiamondsBankIds(), diamonds);
    EXPECT_EQ(local().ShopScreen.DiamondsBankCategory.UpdateTimestamp, end);
    // The value is not stopped at 0: the end is at Day and the clock at Day + 1, which gives -1.
    EXPECT_LT(controller->GetDiamondsUpdateRemainingTime(), 0);
}

TEST_F(ShopScreenControllerTest, DrawsSurviveARestart) {
    controller->InitShop();
    const Ids coinsIds = controller->GetCoinsShopIds();
    const auto end = coins().UpdateTimestamp;
    // 3599 seconds is one short of the shortest rotation, the chests' hour, so no section is due
    // and the second InitShop must leave the stored draws alone.
    AdvanceSeconds(3600 - 1);
    Restart();
    controller->InitShop();
    EXPECT_EQ(controller->GetCoinsShopIds(), coinsIds);
    EXPECT_EQ(coins().UpdateTimestamp, end);
    EXPECT_EQ(coins().Slots[0].UsedIds.size(), 1u);
}

TEST_F(ShopScreenControllerTest, TheChestTimerTakesTheShopSectionFirst) {
    controller->InitShop();
    EXPECT_EQ(controller->GetChestShopIds(), Ids{41});
    EXPECT_EQ(controller->GetChestBankIds(), Ids{42});
    EXPECT_EQ(controller->GetChestUpdateRemainingTime(), 3600) << "the shop's hourly rotation";
    // No update is called in this test, so both ends stay at 3600 (shop) and 7200 (bank) after the
    // start. At 3600 the shop has 0 left, and the bank's 7200 - 3600 = 3600 is given.
    AdvanceSeconds(3600);
    EXPECT_EQ(controller->GetChestUpdateRemainingTime(), 3600) << "then the bank's";
    // At 7300 both have passed, and the bank's 7200 - 7300 = -100 is still the one returned.
    AdvanceSeconds(3700);
    EXPECT_EQ(controller->GetChestUpdateRemainingTime(), -100) << "the bank's, which has passed";
}

}  // namespace
}  // namespace kestrune
