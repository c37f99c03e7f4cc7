/*
 * Follows shop purchases from the price check to the stored result. Paying and buying are separate
 * steps: PayPrice takes the price from the client's own money, while ShopBuy sends "shop.buy" and
 * the server charges the stored player by itself. The tests therefore check both sides, and a
 * payment whose purchase was lost leaves the client short until MergeStoredPlayer restores the
 * stored amounts.
 */
#include "QuestAndShopFlowFixture.h"

#include "content/drops/Price.h"
#include "content/library/ShopLibrary.h"
#include "player/FreeOffersController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ShopBuyResponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// Shop items of the sample library.
constexpr std::int32_t kGoldChest = 3;     // 180 crystals
constexpr std::int32_t kLuckyFeather = 7;  // 300 coins: modifier 2
constexpr std::int32_t kDailyGift = 10;    // free once a day: 100 coins

class ShopFlowTest : public QuestAndShopFlowFixture {
protected:
    // An unknown id is recorded as a test failure and yields a default Price, so the caller
    // carries on without touching a null item.
    Price PriceOf(std::int32_t shopId) {
        const ShopLibItem* item = ShopLibrary::Instance()->GetItem(shopId);
        EXPECT_NE(item, nullptr);
        return item != nullptr ? Price(item->price) : Price();
    }

    // "shop.buy" through the game controller; the answer's drops, or none when no answer
    // came back by the time the server had handled the request.
    std::optional<std::vector<ResponseDrop>> ShopBuy(std::int32_t shopId) {
        const auto before = Count("shop.buy");
        std::optional<std::vector<ResponseDrop>> drops;
        game->ShopBuy(
            shopId, 1,
            [&](std::int32_t id, const ShopBuyResponse&, const std::vector<ResponseDrop>& answer) {
                EXPECT_EQ(id, shopId);
                drops = answer;
            });
        // Ends on the answer or on the server's count, whichever comes first, because a refused or
        // lost purchase brings no callback to wait for.
        EXPECT_TRUE(RunUntil([&] { return drops.has_value() || Count("shop.buy") > before; }));
        // The count can rise before the client has read its answer, so a missing answer gets a
        // little longer. After that, nullopt means no callback came, while an empty list would
        // mean an answer without drops.
        if (!drops) RunForReal(0.3);
        return drops;
    }

    // What the shop screen does: the price check, the payment, the purchase.
    std::optional<std::vector<ResponseDrop>> PayAndBuy(std::int32_t shopId) {
        const Price price = PriceOf(shopId);
        std::string missing;
        // Checked before paying, so a price the player cannot meet returns early with nothing
        // spent and nothing sent. CheckPrice puts the name of the short currency into `missing`.
        if (!game->CheckPrice(price, missing)) {
            ADD_FAILURE() << "the client finds " << missing << " short";
            return std::nullopt;
        }
        game->PayPrice(price);
        return ShopBuy(shopId);
    }

    // Reads the client's records, not the stored player, so it shows whether the answer was
    // applied. An item without an entry counts as 0.
    std::int32_t BoughtCount(std::int32_t shopId) {
        for (const auto& item : player->ServerData().ShopPurchase.shopPurchase) {
            if (item.libId == shopId) return item.totalBuyCount;
        }
        return 0;
    }
};

TEST_F(ShopFlowTest, BuysWithCoinsAndAgreesWithTheServer) {
    const auto coins = money->GetCount("currency2");
    ASSERT_GE(coins, 300);
    const auto drops = PayAndBuy(kLuckyFeather);
    ASSERT_TRUE(drops.has_value()) << Diagnostics();
    ASSERT_EQ(drops->size(), 1u);
    ASSERT_TRUE(drops->front().modifiers.has_value());
    EXPECT_EQ(drops->front().modifiers->front().id, 2);

    EXPECT_EQ(money->GetCount("currency2"), coins - 300);
    EXPECT_EQ(BoughtCount(kLuckyFeather), 1) << "the answer's purchase counts are applied";
    // No merge comes first: the client's own payment and the answer must already match what the
    // server stored.
    EXPECT_TRUE(ClientAgreesWithServer());
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored && stored->modifiers);
    EXPECT_TRUE(std::any_of(stored->modifiers->begin(), stored->modifiers->end(),
                            [](const auto& m) { return m.id == 2 && m.count == 1; }));
}

TEST_F(ShopFlowTest, TakesTheFreeGiftOnceADay) {
    FreeOffersController freeOffers(player);
    ASSERT_FALSE(freeOffers.CheckCollected(kDailyGift));
    // Marks the gift as collected on the client before the purchase is sent, at the server's time
    // as the client knows it.
    freeOffers.Take(kDailyGift, TimeUtil::GetCachedServerTime());
    const auto drops = PayAndBuy(kDailyGift);
    ASSERT_TRUE(drops.has_value()) << Diagnostics();
    ASSERT_EQ(drops->size(), 1u);
    EXPECT_EQ(drops->front().currency2, 100);
    EXPECT_TRUE(freeOffers.CheckCollected(kDailyGift));
    ASSERT_TRUE(MergeStoredPlayer());
    EXPECT_TRUE(ClientAgreesWithServer());

    // A second gift the same day is refused and changes nothing stored.
    const auto before = StoredPlayer();
    ASSERT_TRUE(before.has_value());
    // Calls ShopBuy directly, without price check or payment, so the refusal has to come from the
    // server.
    EXPECT_FALSE(ShopBuy(kDailyGift).has_value());
    const auto after = StoredPlayer();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->currency.currency2, before->currency.currency2);
    EXPECT_TRUE(windows->opened.empty()) << "a refusal opens no window";
    EXPECT_TRUE(ClientAgreesWithServer());
}

TEST_F(ShopFlowTest, ThePriceCheckKeepsAPurchaseThePlayerCannotPayFromTheServer) {
    std::string missing;
    EXPECT_FALSE(game->CheckPrice(PriceOf(kGoldChest), missing));
    EXPECT_EQ(missing, "currency1");

    // Sent anyway, the server refuses it: nothing is stored and nothing is called back.
    const auto before = StoredPlayer();
    // PayPrice is left out here, so the client's money is untouched and both sides still agree
    // below without a merge.
    EXPECT_FALSE(ShopBuy(kGoldChest).has_value());
    const auto after = StoredPlayer();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->currency.currency1, before->currency.currency1);
    EXPECT_EQ(after->cards->size(), before->cards->size());
    EXPECT_EQ(BoughtCount(kGoldChest), 0);
    EXPECT_TRUE(ClientAgreesWithServer());
}

TEST_F(ShopFlowTest, APurchaseLostOnTheWayCostsNothingOnceTheServerIsHeard) {
    struct Case {
        const char* fault;
        // The windows the client is expected to open for this fault: a cut answer shows
        // "disconnection", an unreadable one shows none.
        std::vector<std::string> windows;
    };
    const std::vector<Case> cases = {{"cut", {"disconnection"}}, {"malformed", {}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fault);
        // Removes what the previous round opened; otherwise its "disconnection" would still be
        // listed in the "malformed" round.
        windows->opened.clear();
        const auto before = StoredPlayer();
        ASSERT_TRUE(before.has_value());
        server->SetFaults({{"shop.buy", row.fault}});
        const Price price = PriceOf(kLuckyFeather);
        game->PayPrice(price);
        EXPECT_FALSE(ShopBuy(kLuckyFeather).has_value());
        server->SetFaults({});
        EXPECT_EQ(windows->opened, row.windows);

        // The server rolled the purchase back; the client paid on its own side only.
        const auto after = StoredPlayer();
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->currency.currency2, before->currency.currency2);
        // An absent purchase list counts as 0, so it equals an empty one.
        EXPECT_EQ(after->shopPurchase.has_value() ? after->shopPurchase->size() : 0u,
                  before->shopPurchase.has_value() ? before->shopPurchase->size() : 0u);
        // With 1000 coins stored, the client now shows 700, having paid for a purchase the server
        // did not keep.
        EXPECT_EQ(money->GetCount("currency2"), before->currency.currency2 - 300);
        // Gives the client its 300 coins back. The next round needs this too, since its check
        // expects the client to start level with the stored amount.
        ASSERT_TRUE(MergeStoredPlayer());
        EXPECT_TRUE(ClientAgreesWithServer());
    }
}

}  // namespace
}  // namespace kestrune::integration
