/*
 * Checks two controllers of daily offers on a fixed clock: bank offers, which are refreshed at
 * most once a day with an eligible library item, and free gifts, which can be collected again the
 * next day. The two use different days: a bank purchase counts for the device's local day, a gift
 * for the UTC day. The common fixture sets the clock source and the server time, both shared by
 * the whole process, and puts them back afterwards. Entries live in the player's local data, where
 * the tests read and sometimes plant them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ITargetingService.h"
#include "platform/engine/core/SystemClock.h"
#include "player/BankOffersController.h"
#include "player/FeatureControllerFixture.h"
#include "player/FreeOffersController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

using namespace std::chrono;

// 2023-11-14 20:00:00 UTC.
constexpr std::int32_t Evening = 1'699'992'000;

// Passes every non-empty list while `pass` is set.
class SwitchTargeting : public ITargetingService {
public:
    // A missing list fails, which is what keeps bank item 3 from being chosen.
    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override {
        return pass && targeting && !targeting->empty();
    }
    bool pass = true;
};

// A fixed device clock (with a chosen time zone) on which the cached server time equals the
// device's UTC time.
class OffersTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        clock = std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{seconds{Evening}});
        engine::SystemClock::SetSource(clock);
        TimeUtil::Reset();
        // The difference is given in milliseconds. The cast comes before the multiplication
        // because 1,699,992,000 * 1000 does not fit in 32 bits.
        TimeUtil::SetServerTimeDifference(static_cast<std::uint64_t>(Evening) * 1000);
    }

    // The time state and the clock source are static, so without these resets a later test would
    // still run on this fixed clock.
    void TearDown() override {
        TimeUtil::Reset();
        engine::SystemClock::Reset();
        FeatureControllerTest::TearDown();
    }

    void SetNow(std::int32_t stamp) {
        clock->SetNow(engine::SystemClock::TimePoint{seconds{stamp}});
    }

    std::shared_ptr<engine::FixedSystemClock> clock;
};

class BankOffersTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // Items 1 and 2 are the eligible ones of type 6. Item 3 has the type but no rules, and
        // item 4 has rules but type 8, so either one turning up in a type 6 entry would show a
        // broken filter.
        library.Load(testing::ParseContentDocument(R"({"bank":[
            {"id":1,"identificator":"a","type":6,"targeting":[{"id":1,"data":{"all":true}}]},
            {"id":2,"identificator":"b","type":6,"targeting":[{"id":1,"data":{"all":true}}]},
            {"id":3,"identificator":"c","type":6},
            {"id":4,"identificator":"d","type":8,"targeting":[{"id":1,"data":{"all":true}}]}]})"));
        targeting = std::make_shared<SwitchTargeting>();
        controller = std::make_unique<BankOffersController>(player, targeting);
    }

    // The controller is disposed and destroyed before the base fixture takes down the player it
    // was built on.
    void TearDown() override {
        controller->Dispose();
        controller.reset();
        OffersTest::TearDown();
    }

    std::vector<BankOffersData::Offer>& Offers() { return player->LocalData().BankOffers.Offers; }

    BankLibrary library;
    std::shared_ptr<SwitchTargeting> targeting;
    std::unique_ptr<BankOffersController> controller;
};

TEST_F(BankOffersTest, CollectedOnTheLocalDayOfThePurchase) {
    // The offset puts local midnight at 21:00 UTC, one hour after the purchase. A check by UTC day
    // would still report the item as collected in the last step.
    clock->SetLocalOffset(hours{3});  // 23:00 local
    EXPECT_FALSE(controller->CheckCollected(1)) << "no entry";
    EXPECT_FALSE(controller->CheckCollected(nullptr));
    int changes = 0;
    auto subscription = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
    controller->Take(1, 6, TimeUtil::GetCachedServerTime());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(controller->CheckCollected(1));
    SetNow(Evening + 59 * 60);  // 23:59 local, 20:59 UTC
    EXPECT_TRUE(controller->CheckCollected(1));
    SetNow(Evening + 60 * 60);  // 00:00 local of the next day, still 21:00 UTC of the same day
    EXPECT_FALSE(controller->CheckCollected(1));
}

TEST_F(BankOffersTest, TakeUpdatesOneEntryAndKeepsItsType) {
    controller->Take(1, 6, 100);
    // The entry is found by id and keeps type 6; the 8 passed here is ignored, while both stamps
    // move to 200.
    controller->Take(1, 8, 200);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].OfferType, 6);
    EXPECT_EQ(Offers()[0].LastTakeTimestamp, 200);
    EXPECT_EQ(Offers()[0].LastUpdateTimestamp, 200);
    EXPECT_TRUE(Offers()[0].IsBought);
    // The pointer leads to the stored entry itself, not to a copy, so growing the list can
    // invalidate it.
    EXPECT_EQ(controller->GetOfferInfo(1), &Offers()[0]);
    EXPECT_EQ(controller->GetOfferInfo(2), nullptr);
}

TEST_F(BankOffersTest, DailyRefreshChoosesAnEligibleItemOncePerDay) {
    // Take sets the update stamp as well as the take stamp, which is why this entry is due for a
    // refresh and the one bought today is not.
    controller->Take(3, 6, Evening - 86400);  // bought yesterday
    controller->Take(4, 8, Evening);          // bought today
    controller->TryUpdateOffer();
    ASSERT_EQ(Offers().size(), 2u);
    // A copy, because the second refresh works on the same entry and the test compares the two
    // states.
    const auto refreshed = Offers()[0];
    EXPECT_TRUE(refreshed.Id == 1 || refreshed.Id == 2) << "item 3 has no rules: " << refreshed.Id;
    EXPECT_EQ(refreshed.LastTakeTimestamp, 0);
    EXPECT_EQ(refreshed.LastUpdateTimestamp, Evening);
    EXPECT_TRUE(refreshed.IsBought);
    EXPECT_EQ(refreshed.OfferType, 6);
    EXPECT_EQ(Offers()[1].Id, 4) << "refreshed today already";
    EXPECT_EQ(Offers()[1].LastTakeTimestamp, Evening);

    SetNow(Evening + 3600);
    controller->TryUpdateOffer();
    EXPECT_EQ(Offers()[0].Id, refreshed.Id) << "a second refresh on the same day changes nothing";
    EXPECT_EQ(Offers()[0].LastUpdateTimestamp, Evening);
}

TEST_F(BankOffersTest, NothingEligibleClearsTheEntryAndTriesAgain) {
    controller->Take(1, 6, Evening - 86400);
    // With no eligible item the entry falls back to id 0 and update stamp 0. A stamp of 0 does not
    // count as today, so the next try on the same day can still fill the entry.
    targeting->pass = false;
    controller->TryUpdateOffer();
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].Id, 0);
    EXPECT_EQ(Offers()[0].LastTakeTimestamp, 0);
    EXPECT_EQ(Offers()[0].LastUpdateTimestamp, 0);
    EXPECT_TRUE(Offers()[0].IsBought);
    targeting->pass = true;
    controller->TryUpdateOffer();
    EXPECT_TRUE(Offers()[0].Id == 1 || Offers()[0].Id == 2);
    EXPECT_EQ(Offers()[0].LastUpdateTimestamp, Evening);
}

TEST_F(BankOffersTest, RandomChoiceReachesEveryEligibleItem) {
    std::set<std::int32_t> seen;
    // The loop ends as soon as both ids were seen. If the two are equally likely, 40 rounds miss
    // one of them with a chance of 2 in 2^40.
    for (int day = 1; day <= 40 && seen.size() < 2; ++day) {
        // The clock does not move between rounds; the planted entry with update stamp 0 is what
        // makes a new choice due.
        Offers() = {BankOffersData::Offer{0, 6, 0, 0, false}};
        controller->TryUpdateOffer();
        seen.insert(Offers()[0].Id);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2}));
}

TEST_F(BankOffersTest, Limits) {
    BankLibItem item;
    item.id = 1;
    struct Case {
        std::int32_t limitShop, limitShow;
        bool expected;
    };
    // One bought entry and one shown, not bought, entry of item 1.
    controller->Take(1, 6, 100);
    Offers().push_back(BankOffersData::Offer{1, 6, 0, 0, false});
    // limitShop is held against the bought entries, here 1, and limitShow against the whole number
    // of entries, here 2. The count must stay below the limit, so 1 of 1 and 2 of 2 fail while 1
    // of 2 and 2 of 3 pass. A limit of 0 or less means no limit.
    for (const Case& c : {Case{0, 0, true}, Case{-1, -1, true}, Case{1, 0, false}, Case{2, 0, true},
                          Case{0, 2, false}, Case{0, 3, true}}) {
        item.limitShop = c.limitShop;
        item.limitShow = c.limitShow;
        EXPECT_EQ(controller->CheckLimits(item), c.expected) << c.limitShop << "/" << c.limitShow;
    }
    // Item 2 has no entries, and 0 is below both limits of 1.
    item.id = 2;
    item.limitShop = 1;
    item.limitShow = 1;
    EXPECT_TRUE(controller->CheckLimits(item)) << "never offered";
}

class FreeOffersTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        controller = std::make_unique<FreeOffersController>(player);
    }
    void TearDown() override {
        controller->Dispose();
        controller.reset();
        OffersTest::TearDown();
    }

    std::unique_ptr<FreeOffersController> controller;
};

TEST_F(FreeOffersTest, AGiftComesBackAtUtcMidnightInEveryTimeZone) {
    constexpr std::int32_t lateUtc = Evening + 3 * 3600 + 59 * 60;  // 23:59 UTC
    // At 23:59 UTC it is 15:59 with an offset of -8 and 13:59 of the next day with +14. A check by
    // local day would keep the gift collected one minute later in both zones.
    for (const auto offset : {hours{0}, hours{-8}, hours{3}, hours{14}}) {
        clock->SetLocalOffset(offset);
        // An entry left from the previous zone carries the same stamp and would make the "no
        // entry" check fail.
        player->LocalData().FreeOffers.Offers.clear();
        SetNow(lateUtc);
        EXPECT_FALSE(controller->CheckCollected(7)) << "no entry";
        controller->Take(7, TimeUtil::GetCachedServerTime());
        EXPECT_TRUE(controller->CheckCollected(7)) << offset.count();
        SetNow(lateUtc + 60);
        EXPECT_FALSE(controller->CheckCollected(7)) << offset.count();
    }
}

TEST_F(FreeOffersTest, TakingTwiceKeepsOneEntryWithTheLaterStamp) {
    int changes = 0;
    auto subscription = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
    controller->Take(7, 100);
    controller->Take(7, 200);
    const auto& offers = player->LocalData().FreeOffers.Offers;
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].LastTakeTimestamp, 200);
    // Updating an existing entry raises the event just like adding one.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(controller->GetOfferInfo(7), &offers[0]);
    EXPECT_FALSE(controller->CheckCollected(nullptr));
}

}  // namespace
}  // namespace kestrune
