/*
 * Follows one timed offer at a time through the local record: chosen, current, ended, and
 * remembered as the last offer. A choice is made either by running frames, which the controller
 * reacts to by itself, or by calling TryUpdateOffer directly. Take records a purchase and ends the
 * offer, and the last offer's end time then starts the next item's cooldown. The targeting switch
 * stands for the section being open or closed.
 */
#include "player/ShopOffersController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "player/OfferTestDoubles.h"
#include "player/SessionControllersFixture.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

// Timed-offer items 1 (no cooldown) and 2 (ten minutes), in library order, and 3, bought at
// most once, of another type.
class ShopOffersControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        TimeUtil::Reset();
        Load(R"({
            "shopType":[{"id":10,"targeting":[{"id":1}]}],
            "shop":[{"id":1,"type":10,"targeting":[{"id":1}]},
                    {"id":2,"type":10,"cooldown":600,"targeting":[{"id":1}]},
                    {"id":4,"type":9,"targeting":[{"id":1}]}],
            "locale":{"windows":{"tempOfferInfo":{"timer":"Ends in"}}}})");
        targeting = std::make_shared<testing::SwitchTargeting>();
        Make();
    }

    void TearDown() override {
        // Dispose comes before the controller is destroyed, here and in Make, because it takes
        // part in the frame loop.
        controller->Dispose();
        controller.reset();
        TimeUtil::Reset();
        SessionControllersTest::TearDown();
    }

    // Also usable in the middle of a test: the existing controller then chooses from the new
    // items.
    void Load(std::string_view text) {
        const auto document = LibrariesData::Parse(text);
        shop.Load(document);
        shopTypes.Load(document);
        locale.Load(document);
    }

    void Make() {
        if (controller) controller->Dispose();
        controller = std::make_unique<ShopOffersController>(player, targeting);
    }

    void Restart() {
        testing::ReloadLocalRecord(*player);
        Make();
    }

    ShopOffersData& data() { return local().ShopOffers; }
    // Returns 0 when no offer is active; the test items have ids above 0.
    std::int32_t CurrentId() const {
        return controller->IsActive() ? controller->CurrentShopLibItem()->id : 0;
    }

    ShopLibrary shop;
    ShopTypeLibrary shopTypes;
    LocaleLibrary locale;
    std::shared_ptr<testing::SwitchTargeting> targeting;
    std::unique_ptr<ShopOffersController> controller;
};

TEST_F(ShopOffersControllerTest, TheNextOfferWaitsItsCooldownAfterAPurchase) {
    EXPECT_FALSE(controller->CheckCollected(1)) << "no entry";
    RunFrames(1);
    ASSERT_EQ(CurrentId(), 1);
    ASSERT_TRUE(data().CurrentOffer);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, Now());
    EXPECT_TRUE(sync->IsDirty());

    AdvanceSeconds(3600);
    RunFrames(1);
    EXPECT_EQ(CurrentId(), 1) << "an offer does not end by time";
    const std::int32_t bought = Now();
    // Ends the offer at the given time and leaves two entries in Offers, one bought and one not.
    controller->Take(1, 10, bought);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_TRUE(controller->CheckCollected(1));
    ASSERT_EQ(data().Offers.size(), 2u) << "the purchase entry, then the ended offer";
    EXPECT_TRUE(data().Offers[0].IsBought);
    EXPECT_EQ(data().Offers[0].OfferType, 10);
    EXPECT_FALSE(data().Offers[1].IsBought);
    ASSERT_TRUE(data().LastOffer);
    EXPECT_EQ(data().LastOffer->EndTimestamp, bought);

    // Item 2 has a cooldown of 600 seconds counted from the end of the last offer: at 599 nothing
    // is offered, at 600 it starts.
    AdvanceSeconds(599);
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive()) << "item 1 is collected today, item 2 cools down";
    AdvanceSeconds(1);
    RunFrames(1);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, bought + 600);
}

TEST_F(ShopOffersControllerTest, ACurrentOfferSurvivesARestart) {
    controller->TryUpdateOffer();
    const auto started = data().CurrentOffer->StartTimestamp;
    AdvanceSeconds(86400 * 3);
    Restart();
    // The stored offer is not active on construction; the first update takes it up again with its
    // old start time, even three days later.
    EXPECT_FALSE(controller->IsActive());
    controller->TryUpdateOffer();
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, started);
    EXPECT_FALSE(data().LastOffer);
}

TEST_F(ShopOffersControllerTest, AStoredOfferBoughtTodayOrGoneEndsAtTheStart) {
    // Item 1 is in the library but was bought a minute ago; 77 is in no library. Either way the
    // stored offer cannot go on, and the update ends it at the present time.
    for (const std::int32_t id : {1, 77}) {
        local() = LocalData{};
        data().Offers.push_back({id, 10, 0, 0, Now() - 60, Now() - 60, true});
        data().CurrentOffer = ShopOffersData::OfferInfo{id, 10, Now() - 600};
        Make();
        controller->TryUpdateOffer();
        // Zero, for no offer at all, passes as well: the check is just that the stored item is not
        // taken up again.
        EXPECT_NE(CurrentId(), id) << id;
        ASSERT_TRUE(data().LastOffer) << id;
        EXPECT_EQ(data().LastOffer->Id, id);
        EXPECT_EQ(data().LastOffer->EndTimestamp, Now());
        EXPECT_EQ(data().Offers.size(), 2u);
    }
}

TEST_F(ShopOffersControllerTest, AnItemBoughtUpToItsLimitIsNotChosenAgain) {
    Load(R"({"shopType":[{"id":10,"targeting":[{"id":1}]}],
             "shop":[{"id":1,"type":10,"limitShop":1,"targeting":[{"id":1}]}],"locale":{}})");
    controller->TryUpdateOffer();
    controller->Take(1, 10, Now());
    // On these later days the purchase is no longer from today, so only limitShop keeps the item
    // out.
    for (int day = 1; day <= 3; ++day) {
        AdvanceSeconds(86400);
        RunFrames(1);
        EXPECT_FALSE(controller->IsActive()) << "day " << day;
    }
}

TEST_F(ShopOffersControllerTest, NothingIsChosenWhileTheSectionIsClosed) {
    targeting->pass = false;
    RunFrames(2);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(data().CurrentOffer);
}

TEST_F(ShopOffersControllerTest, TheCountdownRunsToTheLocalMidnight) {
    // The clock reads 12:00:00 UTC.
    struct Case {
        int offsetHours;
        std::int64_t advance;
        const char* expected;
    };
    // Local time is noon plus the offset and the advance. Offset 11 gives 23:00, one hour before
    // midnight. Offset -3 with 3:25:04 gives 12:25:04, leaving 11:34:56. Exactly at midnight (12
    // or -12) the text reads 00:00:00, not 24:00:00.
    for (const Case& c : {Case{11, 0, "Ends in 01:00:00"}, Case{12, 0, "Ends in 00:00:00"},
                          Case{0, 1, "Ends in 11:59:59"}, Case{-12, 0, "Ends in 00:00:00"},
                          Case{-3, 3 * 3600 + 25 * 60 + 4, "Ends in 11:34:56"}}) {
        SetLocalOffsetHours(c.offsetHours);
        AdvanceSeconds(c.advance);
        EXPECT_EQ(controller->GetTimeLeft(), c.expected) << c.offsetHours;
        // Goes back to noon UTC, so the cases do not add up.
        AdvanceSeconds(-c.advance);
    }
}

}  // namespace
}  // namespace kestrune
