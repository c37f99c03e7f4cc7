/*
 * Checks a controller that keeps the player's real currency counts in the server data and a
 * separate displayed copy of them. Real changes write the server list and raise the internal
 * event, while the displayed copy moves through ChangeFakeData or is brought level by SyncData,
 * which raises the fake event. Owned amounts are set before the controller is made, since the
 * displayed copy starts from what the server data held then. Two counters fed by subscriptions
 * show which event was raised and how often.
 */
#include "player/MoneyController.h"

#include "content/drops/Price.h"
#include "player/FeatureControllerFixture.h"
#include "player/MoneyData.h"
#include "player/ServerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kestrune {
namespace {

// Diamonds go to Currency1 and coins to Currency2, so a result of "currency1" in the price check
// means too few diamonds.
Price MakePrice(std::int32_t diamonds, std::int32_t coins, std::int32_t adverts) {
    Price price;
    price.Currency1.value = diamonds;
    price.Currency2.value = coins;
    price.Adv.value = adverts;
    return price;
}

class MoneyControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        SetOwned(0, 0);
    }

    // Replaces the whole list, with Currency1 at index 0 and Currency2 at index 1. A check that
    // reads Counts[1] directly depends on that order.
    void SetOwned(std::int32_t diamonds, std::int32_t coins) {
        player->ServerData().Money.Counts = {{MoneyData::Currency1, diamonds},
                                             {MoneyData::Currency2, coins}};
    }

    // The subscriptions are made after the constructor returns, so the counters leave out anything
    // raised while it ran. The handles go to members and so outlive this function.
    std::unique_ptr<MoneyController> MakeController() {
        auto controller = std::make_unique<MoneyController>(player);
        internal = controller->OnInternalDataChanged().Subscribe([this] { ++internalChanges; });
        fake = controller->OnFakeChanged.Subscribe([this] { ++fakeChanges; });
        return controller;
    }

    vornhald::Subscription internal;
    vornhald::Subscription fake;
    int internalChanges = 0;
    int fakeChanges = 0;
};

TEST_F(MoneyControllerTest, PriceCheckNamesTheFirstCurrencyShortOrHowThePriceIsPaid) {
    struct Case {
        const char* name;
        std::int32_t ownedDiamonds, ownedCoins;
        std::int32_t diamonds, coins, adverts;
        bool enough;
        std::string currencyId;
    };
    // Adverts do not replace the price: 3 coins against a price of 5 still fail with one advert
    // set, while 10 coins against 5 pass and report "adv".
    const Case cases[] = {
        {"empty price", 0, 0, 0, 0, 0, true, ""},
        {"paid in coins", 0, 10, 0, 5, 0, true, ""},
        {"paid by adverts", 0, 10, 0, 5, 1, true, "adv"},
        {"short of coins with adverts", 0, 3, 0, 5, 1, false, "currency2"},
        {"short of diamonds", 1, 100, 2, 5, 0, false, "currency1"},
        {"short of both: diamonds first", 0, 0, 2, 5, 0, false, "currency1"},
        {"exactly enough", 2, 5, 2, 5, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOwned(c.ownedDiamonds, c.ownedCoins);
        MoneyController controller(player);
        // A leftover value shows that the id is overwritten on success too, with an empty string
        // when no adverts are involved.
        std::string currencyId = "stale";
        EXPECT_EQ(controller.HasEnough(MakePrice(c.diamonds, c.coins, c.adverts), currencyId),
                  c.enough);
        EXPECT_EQ(currencyId, c.currencyId);
    }
}

TEST_F(MoneyControllerTest, RealChangesStopAtZeroAndLeaveTheDisplayUntilSync) {
    SetOwned(0, 30);
    auto controller = MakeController();

    // 30 - 50 would be -20, so the stored count stops at 0.
    controller->ChangeData(MoneyData::Currency2, -50);

    EXPECT_EQ(controller->GetCount(MoneyData::Currency2), 0);
    EXPECT_EQ(player->ServerData().Money.Counts[1].Count, 0);
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency2), 30);
    EXPECT_EQ(internalChanges, 1);
    EXPECT_EQ(fakeChanges, 0);

    controller->SyncData();
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency2), 0);
    EXPECT_EQ(fakeChanges, 1);
}

TEST_F(MoneyControllerTest, ZeroDeltaStillRaisesAndUnknownIdsGetAnEntry) {
    auto controller = MakeController();

    controller->ChangeData(MoneyData::Currency1, 0);
    EXPECT_EQ(internalChanges, 1);

    EXPECT_EQ(controller->GetCount("gems"), 0);
    // An id without an entry counts from 0, so 0 - 4 is held at 0, yet the entry is added. That
    // leads to the final size of 4: two currencies, gems and tokens.
    controller->ChangeData("gems", -4);
    EXPECT_EQ(controller->GetCount("gems"), 0);
    controller->SetData("tokens", -3);
    EXPECT_EQ(controller->GetCount("tokens"), 0);
    controller->SetData("tokens", 8);
    EXPECT_EQ(controller->GetCount("tokens"), 8);
    EXPECT_TRUE(controller->HasEnough("tokens", 8));
    EXPECT_FALSE(controller->HasEnough("tokens", 9));
    EXPECT_EQ(player->ServerData().Money.Counts.size(), 4u);
    // One event for the zero change, one for gems and two for the SetData calls.
    EXPECT_EQ(internalChanges, 4);
}

TEST_F(MoneyControllerTest, DisplayedCopyIsIndependentAndStopsAtZero) {
    SetOwned(5, 10);
    auto controller = MakeController();

    controller->ChangeFakeData(MoneyData::Currency1, -20);
    controller->ChangeFakeData(MoneyData::Currency2, 4);

    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency1), 0);
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency2), 14);
    EXPECT_EQ(controller->GetCount(MoneyData::Currency1), 5);
    EXPECT_EQ(controller->GetCount(MoneyData::Currency2), 10);
    EXPECT_EQ(fakeChanges, 2);
    EXPECT_EQ(internalChanges, 0);
}

TEST_F(MoneyControllerTest, SyncAfterAServerMergePairsTheNewListById) {
    SetOwned(1, 2);
    auto controller = MakeController();

    // A merge replaces the list, in the reverse order here.
    player->ServerData().Money.Counts = {{MoneyData::Currency2, 70}, {MoneyData::Currency1, 9}};
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency1), 1);
    controller->SyncData();

    // Pairing by position would put 70 here, because the merged list starts with Currency2.
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency1), 9);
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency2), 70);
}

TEST_F(MoneyControllerTest, ClearDropsTheDisplayAndDisposeItsListeners) {
    SetOwned(3, 4);
    auto controller = MakeController();

    controller->Clear();
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency1), 0);
    controller->ChangeFakeData(MoneyData::Currency1, 2);  // no copy to change: ignored
    EXPECT_EQ(controller->GetFakeCount(MoneyData::Currency1), 0);
    EXPECT_EQ(controller->GetCount(MoneyData::Currency1), 3);

    // Restarts the count, so that the check below sees just the raise made after Dispose.
    fakeChanges = 0;
    controller->Dispose();
    controller->DispatchFakeChanged();
    EXPECT_EQ(fakeChanges, 0);
}

}  // namespace
}  // namespace kestrune
