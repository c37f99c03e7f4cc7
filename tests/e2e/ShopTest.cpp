// The shop played by the real client process against the real development server process: each
// section's purchase with game currencies, the free gift, the store purchases and their
// outcomes, and the not-enough windows.

#include "ClientLog.h"
#include "SessionTest.h"
#include "ShopScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Page = "App/Canvas/GameParent/Game/Shop/Scroll/Viewport";

// From the first start into the shop page.
std::string ToTheShop() {
    return std::string(SessionTest::FirstRun) + R"(
wait 2
click App/Canvas/GameParent/Game/BottomPanel/Content/ShopBtn
wait-active App/Canvas/GameParent/Game/Shop 20
wait 3
)";
}

// A slow drag scrolls the page a little (the free gifts and the best choice come into view); a
// fast one throws it to its end (coins, diamonds, energy, modifiers).
std::string ScrollALittle() { return std::string("drag ") + Page + " 0 900 3\nwait 2\n"; }
std::string ScrollToTheEnd() { return std::string("drag ") + Page + " 0 1200 0.5\nwait 3\n"; }
// The throw, then a slow drag on to the last section (the modifiers).
std::string ScrollToTheLast() { return ScrollToTheEnd() + "drag " + Page + " 0 800 3\nwait 2\n"; }

// The object of the first item of `section` at `part`, below "App/Canvas/".
std::string ItemPath(const std::string& section, const std::string& item, const std::string& part) {
    return "GameParent/Game/Shop/Scroll/Viewport/Content/" + section + "/Place/" + item +
           "(Clone)/" + part;
}

std::string Tap(const std::string& section, const std::string& item, const std::string& button) {
    return "click App/Canvas/" + ItemPath(section, item, button) + "\n";
}

// Whether the button at `path` is shown and reacts (a purchase in flight locks every item).
bool Unlocked(const std::string& dump, const std::string& path) {
    return SessionTest::LineOf(dump, path).find(" [active, interactable]") != std::string::npos;
}

std::int64_t Currency(const json::Value& player, const char* id) {
    return player["currency"][id].get<std::int64_t>();
}

class ShopTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartWith(1000, 5000);
    }

    // A new player with those diamonds and coins and nothing waiting at the start.
    void StartWith(std::int64_t diamonds, std::int64_t coins) {
        UseServerFixtures([diamonds, coins](json::Value& fixtures) {
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
            fixtures["newPlayer"]["currency"] = {{"currency1", diamonds}, {"currency2", coins}};
        });
    }

    // The HUD's counters show the server's record.
    void ExpectCountersShowTheRecord(const std::string& dump) {
        const json::Value player = StoredPlayer();
        EXPECT_EQ(Counter(dump, "Currency1Panel"), std::to_string(Currency(player, "currency1")));
        EXPECT_EQ(Counter(dump, "Currency2Panel"), std::to_string(Currency(player, "currency2")));
    }
};

// ---- Game-currency purchases ------------------------------------------------------------------

struct BuyCase {
    const char* name;
    std::string scroll;
    const char* section;
    const char* item;
    const char* button;
    // Candidates for the bought record (a slot may hold any of them).
    std::vector<std::int32_t> shopIds;
    // The request that follows the purchase ("" for none).
    const char* followUp;
    bool severalRewards = false;
};

// The diamonds each record of the shipped library costs.
std::int64_t DiamondsOf(std::int32_t shopId) {
    static const std::map<std::int32_t, std::int64_t> prices{{4, 20}, {8, 30}, {9, 120}, {12, 25}};
    const auto found = prices.find(shopId);
    return found != prices.end() ? found->second : 0;
}

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class ShopBuyTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

// A tap on the item's buy button sends "shop.buy" for its record; the reward window shows what
// the server granted and, once closed, the item reacts again and the counters show the record.
TEST_P(ShopBuyTest, BuysTheItemAndShowsItsReward) {
    const BuyCase& c = GetParam();
    const std::string tap = c.scroll + Tap(c.section, c.item, c.button);
    const auto run = RunClient(
        "buy", ToTheShop() + tap + TakeTheRewards + (c.severalRewards ? CloseTheSummary : ""));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));

    const auto bought = Requests("shop.buy");
    ASSERT_EQ(bought.size(), 1u) << "one tap, one purchase";
    const std::int32_t shopId = std::stoi(RequestArg(bought[0], "shopId"));
    EXPECT_NE(std::find(c.shopIds.begin(), c.shopIds.end(), shopId), c.shopIds.end()) << shopId;
    EXPECT_EQ(RequestArg(bought[0], "count"), "1");
    EXPECT_EQ(bought[0]["outcome"], "ok");
    for (const char* followUp : {"questWeek.buyChest", "questWeek.freeShop"}) {
        EXPECT_EQ(Count(followUp), std::string(c.followUp) == followUp ? 1u : 0u) << followUp;
    }

    const json::Value player = StoredPlayer();
    EXPECT_EQ(Currency(player, "currency1"), 1000 - DiamondsOf(shopId));
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    ExpectCountersShowTheRecord(run.out);
    if (shopId == 10) {
        EXPECT_TRUE(Shows(run.out, ItemPath(c.section, c.item, "Collected"))) << "taken for today";
    } else {
        EXPECT_TRUE(Unlocked(run.out, ItemPath(c.section, c.item, c.button))) << run.out;
    }
}

// The cases' scrolling: none, a little, to the end.
const std::string None;

INSTANTIATE_TEST_SUITE_P(
    Sections, ShopBuyTest,
    ::testing::Values(
        BuyCase{
            "Chest", None, "Chests", "ChestShopItem", "PriceBtn", {1}, "questWeek.buyChest", true},
        BuyCase{"FreeGift",
                ScrollALittle(),
                "FreeOffers",
                "AdsShopItem",
                "TextBtn",
                {10},
                "questWeek.freeShop"},
        BuyCase{
            "BestChoice", ScrollALittle(), "BestChoice", "BestChoiceItem", "BuyBtn", {9}, "", true},
        BuyCase{"Coins", ScrollToTheEnd(), "Coins", "CoinsShopItem", "BuyBtn", {12}, ""},
        BuyCase{"Energy", ScrollToTheEnd(), "Energy", "EnergyShopItem", "BuyBtn", {4}, ""},
        // The modifier slot holds either of two records.
        BuyCase{
            "Modifier", ScrollToTheLast(), "Modifiers", "ModifierShopItem", "BuyBtn", {7, 8}, ""}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return info.param.name; });

// ---- Special offers ----------------------------------------------------------------------------

struct OfferCase {
    const char* name;
    const char* item;
    // The store's outcome, or none for an offer bought with game currency ("shop.buy").
    const char* paymentView;
    std::int64_t diamonds;
    std::int64_t coins;
    // A card the offer grants (0 for none).
    std::int32_t card;
    bool severalRewards;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// Whether the stored player holds a card of that library id (in the collection, or burning
// while no slot is free).
bool HoldsCard(const json::Value& player, std::int32_t libId) {
    for (const char* list : {"cards", "tempCards"}) {
        for (const auto& card : player.value(list, json::Value::array())) {
            if (card.value("libId", 0) == libId) return true;
        }
    }
    return false;
}

class ShopOfferTest : public ShopTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // At level 2 the timed offer runs too: the row holds all four kinds of offer.
        UseServerFixtures([](json::Value& fixtures) {
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
            fixtures["newPlayer"]["currency"] = {{"currency1", 1000}, {"currency2", 5000}};
            fixtures["newPlayer"]["level"] = 2;
        });
    }
};

// Every kind of special offer shares the row on screen and is bought by a tap on its buy
// button: the purchase is sent once, the stored player credited, the reward window closed, and
// the shop reacts again with the counters showing the record.
TEST_P(ShopOfferTest, BuysTheOfferAndShowsItsReward) {
    const OfferCase& c = GetParam();
    const bool store = c.paymentView != nullptr;
    const std::string take =
        std::string(TakeTheRewards) + (c.severalRewards ? CloseTheSummary : "");
    std::vector<std::string> extra;
    if (store) extra = {"--payment-view", c.paymentView};
    const auto run =
        RunClient("offer", ToTheShop() + Tap("SpecialOffers", c.item, "BuyBtn") + take, extra);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));

    EXPECT_EQ(Count("billing.complete"), store ? 1u : 0u);
    EXPECT_EQ(Count("shop.buy"), store ? 0u : 1u);
    const json::Value player = StoredPlayer();
    EXPECT_EQ(Currency(player, "currency1"), 1000 + c.diamonds);
    EXPECT_EQ(Currency(player, "currency2"), 5000 + c.coins);
    if (c.card != 0) {
        EXPECT_TRUE(HoldsCard(player, c.card)) << json::Dump(player["cards"]);
    }
    EXPECT_FALSE(Shows(run.out, "ChestReward")) << run.out;
    ExpectCountersShowTheRecord(run.out);
    EXPECT_TRUE(Unlocked(run.out, ItemPath("Chests", "ChestShopItem", "PriceBtn"))) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Offers, ShopOfferTest,
    ::testing::Values(OfferCase{"Special", "OfferShopItem", "paid", 200, 2000, 0, true},
                      OfferCase{"Style", "StyleOfferShopItem", "paid", 100, 0, 0, true},
                      OfferCase{"Timed", "TempOfferShopItem", nullptr, -90, 0, 402, true},
                      OfferCase{"ReadyCharacter", "ReadyCharOfferShopItem", "paid", 0, 0, 501,
                                false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

// ---- Failures ----------------------------------------------------------------------------------

// The advert gift cannot be taken yet: the tap is refused, nothing is sent or credited, and the
// shop reacts again.
TEST_F(ShopTest, TheAdvertGiftIsRefusedAndTheShopReactsAgain) {
    const std::string tap = ScrollALittle() + "click App/Canvas/" +
                            ItemPath("FreeOffers", "AdsShopItem", "AdvBtn") + "\nwait 2\n";
    const auto run = RunClient("advert", ToTheShop() + tap);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err, {"not implemented: OnAdsGiftClicked"}));
    EXPECT_NE(run.err.find("not implemented: OnAdsGiftClicked"), std::string::npos) << "refused";
    EXPECT_EQ(Count("shop.buy"), 0u);
    EXPECT_EQ(Currency(StoredPlayer(), "currency1"), 1000);
    EXPECT_EQ(Currency(StoredPlayer(), "currency2"), 5000);
    ExpectCountersShowTheRecord(run.out);
    EXPECT_TRUE(Unlocked(run.out, ItemPath("Chests", "ChestShopItem", "PriceBtn"))) << run.out;
}

class FailedPurchaseTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

// A purchase the server fails ("shop.buy" answers an error): it is sent once, nothing is
// credited, the price paid on screen comes back, the notice of a purchase that did not go
// through says so, a free gift stays to be taken, and the shop reacts again.
TEST_P(FailedPurchaseTest, CreditsNothingAndTheShopReactsAgain) {
    const BuyCase& c = GetParam();
    server->SetFaults({{"shop.buy", "code:5"}});
    const auto run = RunClient("failed", ToTheShop() + c.scroll + Tap(c.section, c.item, c.button) +
                                             R"(wait-active App/Canvas/BuyCancelAlert/Btn 20
wait 1
click App/Canvas/BuyCancelAlert/Btn
wait 3
)");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err, {"shop.buy"}));
    EXPECT_EQ(Count("shop.buy"), 1u) << "sent once";
    EXPECT_EQ(Count("questWeek.buyChest") + Count("questWeek.freeShop"), 0u);
    const json::Value player = StoredPlayer();
    EXPECT_EQ(Currency(player, "currency1"), 1000);
    EXPECT_EQ(Currency(player, "currency2"), 5000);
    ExpectCountersShowTheRecord(run.out);
    EXPECT_FALSE(Shows(run.out, "ChestReward"));
    EXPECT_TRUE(Unlocked(run.out, ItemPath(c.section, c.item, c.button))) << run.out;
    EXPECT_FALSE(Shows(run.out, ItemPath(c.section, c.item, "Collected"))) << "still to take";
}

// The cases' records: the chest and the free gift, with their follow-ups never sent.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPurchaseTest,
    ::testing::Values(
        BuyCase{"Chest", None, "Chests", "ChestShopItem", "PriceBtn", {1}, ""},
        BuyCase{"FreeGift", ScrollALittle(), "FreeOffers", "AdsShopItem", "TextBtn", {10}, ""}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return info.param.name; });

// ---- Store purchases ---------------------------------------------------------------------------

constexpr const char* BuyADiamondPack = "Diamonds";

struct StoreCase {
    const char* name;
    // What the player does in the platform's payment view.
    const char* paymentView;
    // The window the purchase ends in, below "App/Canvas/", and the button that closes it.
    const char* window;
    const char* close;
    bool credited;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StorePurchaseOutcomeTest : public ShopTest,
                                 public ::testing::WithParamInterface<StoreCase> {};

// A diamond pack bought in the store: a paid one is confirmed by the server once and its reward
// shown; a cancelled, failed or never settled one ends in the cancel notice; one the platform
// settles later ends in the pending notice. Only the paid one credits anything.
TEST_P(StorePurchaseOutcomeTest, EndsAsThePlatformReports) {
    const StoreCase& c = GetParam();
    const std::string tap = ScrollToTheEnd() + Tap(BuyADiamondPack, "DiamondsShopItem", "BuyBtn");
    const std::string end =
        c.window != nullptr ? "wait-active App/Canvas/" + std::string(c.window) + " 90\nwait 1\n" +
                                  "click App/Canvas/" + c.window + "/" + c.close + "\nwait 2\n"
                            : std::string(TakeTheRewards);
    const auto run = RunClient("store", ToTheShop() + tap + end, {"--payment-view", c.paymentView});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));

    const std::int64_t diamonds = Currency(StoredPlayer(), "currency1");
    if (c.credited) {
        ASSERT_EQ(Count("billing.complete"), 1u);
        EXPECT_EQ(diamonds, 1000 + 80) << "the pack's diamonds, once";
    } else {
        EXPECT_EQ(diamonds, 1000);
    }
    if (c.window != nullptr) {
        EXPECT_FALSE(Shows(run.out, c.window)) << "closed";
    }
    EXPECT_FALSE(Shows(run.out, "ChestReward"));
    ExpectCountersShowTheRecord(run.out);
    EXPECT_TRUE(Unlocked(run.out, ItemPath("Diamonds", "DiamondsShopItem", "BuyBtn")));
    // The store's prices carry the platform currency's picture tag, which no label shows.
    EXPECT_EQ(run.out.find("<sprite"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StorePurchaseOutcomeTest,
    ::testing::Values(StoreCase{"Paid", "paid", nullptr, nullptr, true},
                      StoreCase{"Cancelled", "cancelled", "BuyCancelAlert", "Btn", false},
                      StoreCase{"Failed", "failed", "BuyCancelAlert", "Btn", false},
                      // A payment view the player leaves open has no outcome: after a minute
                      // the purchase ends as a failed one does.
                      StoreCase{"LeftOpen", "pending", "BuyCancelAlert", "Btn", false}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

// A payment the platform settles later: the server answers "pending", the pending notice opens
// and nothing is credited during the session.
TEST_F(ShopTest, APendingStorePurchaseShowsThePendingNotice) {
    const std::string tap = ScrollToTheEnd() + Tap(BuyADiamondPack, "DiamondsShopItem", "BuyBtn");
    const auto run = RunClient("pending", ToTheShop() + tap + R"(
wait-active App/Canvas/Disconnection(Clone) 30
wait 1
)",
                               {"--payment-view", "processing"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));
    ASSERT_EQ(Count("billing.complete"), 1u);
    EXPECT_TRUE(Shows(run.out, "Disconnection(Clone)")) << run.out;
    EXPECT_EQ(Currency(StoredPlayer(), "currency1"), 1000);
}

// ---- Not enough currency ----------------------------------------------------------------------

struct ShortCase {
    const char* name;
    std::string tap;
    const char* window;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class NotEnoughTest : public ShopTest, public ::testing::WithParamInterface<ShortCase> {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartWith(0, 0);
    }
};

// Too little of the price's currency opens the window of that currency; nothing is bought or
// debited, and once it is closed the items react again.
TEST_P(NotEnoughTest, OpensTheWindowOfTheMissingCurrency) {
    const ShortCase& c = GetParam();
    const auto run =
        RunClient("short", ToTheShop() + c.tap + "wait-active App/Canvas/" + c.window +
                               " 20\nwait 1\nclick App/Canvas/" + c.window + "/CloseBtn\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(Count("shop.buy"), 0u);
    EXPECT_FALSE(Shows(run.out, c.window));
    const json::Value player = StoredPlayer();
    EXPECT_EQ(Currency(player, "currency1"), 0);
    EXPECT_EQ(Currency(player, "currency2"), 0);
    EXPECT_TRUE(Unlocked(run.out, ItemPath("Chests", "ChestShopItem", "PriceBtn")));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NotEnoughTest,
    ::testing::Values(
        ShortCase{"Coins", Tap("Chests", "ChestShopItem", "PriceBtn"), "NotEnoughCoins"},
        ShortCase{"Diamonds", ScrollALittle() + Tap("BestChoice", "BestChoiceItem", "BuyBtn"),
                  "NotEnoughDiamonds"}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kestrune::e2e
