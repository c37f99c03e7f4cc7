/*
 * Tests how EnergyController regenerates, spends, fills and displays energy. The fixture supplies
 * a level table, stored player data and a fixed device clock; a test writes the count and its
 * stamp, sets the time, makes a controller and checks what its calls leave behind. Stamps and
 * clock share one scale, seconds from zero, so elapsed time is now minus stamp. Energy has to be
 * stored before the controller is made, because the displayed count starts from it.
 */
#include "player/EnergyController.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/SystemClock.h"
#include "player/FeatureControllerFixture.h"
#include "player/LocalData.h"
#include "player/ServerData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace kestrune {
namespace {

// Level 1: one energy every 600 s; level 2: three every 600 s; level 3 regenerates nothing.
// Each holds at most 20.
constexpr const char* kLevels = R"({"userLevel":[
    {"id":1,"xp":0,"energyAutoIncrementPeriod":600,"energyAutoIncrementCount":1,"maxEnergy":20},
    {"id":2,"xp":100,"energyAutoIncrementPeriod":600,"energyAutoIncrementCount":3,"maxEnergy":20},
    {"id":3,"xp":200,"energyAutoIncrementPeriod":0,"energyAutoIncrementCount":0,"maxEnergy":20}]})";

class EnergyControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        deviceClock = std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{std::chrono::seconds{0}});
        engine::SystemClock::SetSource(deviceClock);
        // The controller gets only the player and a null as arguments; loading the rows here is
        // what lets it find the rule for the player's level.
        levels.Load(testing::ParseContentDocument(kLevels));
        player->ServerData().Level = 1;
    }

    void SetNow(std::int32_t seconds) {
        deviceClock->SetNow(engine::SystemClock::TimePoint{std::chrono::seconds{seconds}});
    }

    void SetEnergy(std::int32_t count, std::int32_t stamp) {
        player->ServerData().Energy.Count = count;
        player->ServerData().Energy.LastAutoIncrementStamp = stamp;
    }

    // Subscribing comes after construction, so the counters see only notifications sent once the
    // constructor has returned. Assigning the two members replaces the subscriptions of an earlier
    // controller, while the counters keep their totals across controllers made in one test.
    std::unique_ptr<EnergyController> MakeController() {
        auto controller = std::make_unique<EnergyController>(player, nullptr);
        internal = controller->OnInternalDataChanged().Subscribe([this] { ++internalChanges; });
        fake = controller->OnFakeChanged.Subscribe([this] { ++fakeChanges; });
        return controller;
    }

    std::shared_ptr<engine::FixedSystemClock> deviceClock;
    UserLevelLibrary levels;
    vornhald::Subscription internal;
    vornhald::Subscription fake;
    int internalChanges = 0;
    int fakeChanges = 0;
};

TEST_F(EnergyControllerTest, RegenerationCatchesUpWholePeriodsAndKeepsThePhase) {
    struct Case {
        const char* name;
        std::int32_t level, count, stamp, now;
        bool restored;
        std::int32_t countAfter, stampAfter;
    };
    // In the first row 1300 s have passed: two whole periods give 5 + 2 = 7, and the stamp moves
    // 1200 s to 2200, leaving 100 s already counted towards the next step. In the capped row three
    // periods would add 9 to 19; the count stops at 20 but the stamp still takes all three, 1000 +
    // 1800 = 2800.
    const Case cases[] = {
        {"two periods of one", 1, 5, 1000, 2300, true, 7, 2200},
        {"two periods of three", 2, 5, 1000, 2300, true, 11, 2200},
        {"capped at the maximum, clock moves on", 2, 19, 1000, 2800, true, 20, 2800},
        {"period not over yet", 1, 5, 1000, 1599, false, 5, 1000},
        {"period just over", 1, 5, 1000, 1600, true, 6, 1600},
        {"above the maximum adds nothing", 1, 25, 1000, 5000, false, 25, 1600},
        {"a level without a period regenerates nothing", 3, 5, 1000, 5000, false, 5, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->ServerData().Level = c.level;
        SetEnergy(c.count, c.stamp);
        SetNow(c.now);
        auto controller = MakeController();
        fakeChanges = 0;

        EXPECT_EQ(controller->TryRestoreEnergy(), c.restored);
        EXPECT_EQ(controller->Count(), c.countAfter);
        EXPECT_EQ(player->ServerData().Energy.LastAutoIncrementStamp, c.stampAfter);
        // Regenerated energy shows at once.
        EXPECT_EQ(controller->FakeCount(), c.countAfter);
        EXPECT_EQ(fakeChanges, c.restored ? 1 : 0);
    }
}

TEST_F(EnergyControllerTest, NextStepFallsOnThePeriodBoundaryAfterACatchUp) {
    SetEnergy(5, 1000);
    SetNow(2300);
    auto controller = MakeController();
    ASSERT_TRUE(controller->TryRestoreEnergy());

    // The stamp is 2200 after the catch-up, so the next step is due at 2800, 500 s from now. Had
    // the stamp jumped to 2300, the 100 s left over would be lost.
    EXPECT_EQ(controller->GetTimeToAutoIncrement(false), 500);
    SetNow(2799);
    EXPECT_FALSE(controller->TryRestoreEnergy());
    SetNow(2800);
    EXPECT_TRUE(controller->TryRestoreEnergy());
    EXPECT_EQ(controller->Count(), 8);
}

TEST_F(EnergyControllerTest, TimesToTheNextStepAndToFull) {
    SetEnergy(16, 1000);
    SetNow(1500);  // 100 s to the next step, 4 missing
    auto controller = MakeController();

    EXPECT_EQ(controller->GetTimeToAutoIncrement(false), 100);
    // The first missing point comes with the running period, the other three take a full period
    // each: 1900 s.
    EXPECT_EQ(controller->GetTimeToFull(), 100 + 3 * 600);

    SetNow(1700);
    // The step was due at 1600. With true the overdue time comes back as a negative number, with
    // false it is held at 0.
    EXPECT_EQ(controller->GetTimeToAutoIncrement(true), -100);
    EXPECT_EQ(controller->GetTimeToAutoIncrement(false), 0);

    controller->SetCount(25);
    EXPECT_TRUE(controller->IsFull());
    EXPECT_EQ(controller->CountToFull(), -5);
    // Above the maximum nothing is due, so even the signed form gives 0.
    EXPECT_EQ(controller->GetTimeToAutoIncrement(true), 0);
    EXPECT_EQ(controller->GetTimeToFull(), 0);
}

TEST_F(EnergyControllerTest, SpendingFromFullStartsTheClockAndFromBelowLeavesIt) {
    SetEnergy(20, 1000);
    SetNow(9000);
    auto controller = MakeController();

    EXPECT_TRUE(controller->ChangeCount(-1, false));
    // 20 is full, so this spend starts a new period at 9000. With the old stamp of 1000 the next
    // catch-up would find 13 whole periods and refill the lost point at once.
    EXPECT_EQ(player->ServerData().Energy.LastAutoIncrementStamp, 9000);

    SetNow(9100);
    EXPECT_TRUE(controller->ChangeCount(-1, false));
    // 19 is already below the maximum: the period begun at 9000 keeps running, and the 100 s
    // waited still count.
    EXPECT_EQ(player->ServerData().Energy.LastAutoIncrementStamp, 9000);
    EXPECT_EQ(controller->Count(), 18);
    EXPECT_EQ(internalChanges, 2);
}

TEST_F(EnergyControllerTest, ChangesAreRefusedUnlessAllowedOrForced) {
    SetEnergy(3, 0);
    auto controller = MakeController();

    EXPECT_FALSE(controller->CanChange(0));
    EXPECT_FALSE(controller->CanChange(-4));
    EXPECT_TRUE(controller->CanChange(-3));
    EXPECT_TRUE(controller->CanChange(100));

    EXPECT_FALSE(controller->ChangeCount(-5, false));
    EXPECT_EQ(controller->Count(), 3);
    EXPECT_EQ(internalChanges, 0);

    // Force lets the spend through, but the count stops at 0, not -2. A change of zero is refused
    // even when forced and notifies nobody.
    EXPECT_TRUE(controller->ChangeCount(-5, true));
    EXPECT_EQ(controller->Count(), 0);
    EXPECT_FALSE(controller->ChangeCount(0, true));
    EXPECT_EQ(internalChanges, 1);

    // Gains may pass the maximum; the display waits for SyncData.
    EXPECT_TRUE(controller->ChangeCount(30, false));
    EXPECT_EQ(controller->Count(), 30);
    // Still the 3 stored before the controller was made: neither the forced spend nor the gain of
    // 30 has moved the display.
    EXPECT_EQ(controller->FakeCount(), 3);
    controller->SyncData();
    EXPECT_EQ(controller->FakeCount(), 30);
}

TEST_F(EnergyControllerTest, FillMaxBringsTheCountToTheMaximumFromEitherSide) {
    SetNow(5000);
    struct Case {
        std::int32_t count;
        std::int32_t stampAfter;
    };
    // Only lowering from above the maximum is a spend from full, which restarts the clock.
    for (const Case c : {Case{12, 100}, Case{27, 5000}, Case{20, 100}}) {
        SCOPED_TRACE(c.count);
        SetEnergy(c.count, 100);
        auto controller = MakeController();
        controller->FillMax();
        EXPECT_EQ(controller->Count(), 20);
        EXPECT_EQ(player->ServerData().Energy.LastAutoIncrementStamp, c.stampAfter);
    }
}

TEST_F(EnergyControllerTest, DisplayedCountOnlyRisesAndGoesWithClear) {
    SetEnergy(4, 0);
    auto controller = MakeController();

    controller->ChangeFakeCount(-2);
    controller->ChangeFakeCount(0);
    EXPECT_EQ(controller->FakeCount(), 4);
    EXPECT_EQ(fakeChanges, 0);

    // The maximum of 20 does not cap the display: 4 + 30 = 34, while the stored count stays 4.
    controller->ChangeFakeCount(30);
    EXPECT_EQ(controller->FakeCount(), 34);
    EXPECT_EQ(controller->Count(), 4);
    EXPECT_EQ(fakeChanges, 1);

    controller->Clear();
    EXPECT_EQ(controller->FakeCount(), 0);
    // After Clear() a rise is ignored too, so the display stays at 0.
    controller->ChangeFakeCount(3);
    EXPECT_EQ(controller->FakeCount(), 0);

    controller->Dispose();
    fakeChanges = 0;
    controller->DispatchFakeChanged();
    EXPECT_EQ(fakeChanges, 0);
}

TEST_F(EnergyControllerTest, ALevelUpChangesTheRulesAtOnce) {
    SetEnergy(5, 1000);
    SetNow(1600);
    auto controller = MakeController();
    // The level changes after the controller is made. One period of 600 s then gives 5 + 3 = 8,
    // where level 1 would give 6, so the rule is looked up at the call and not kept from
    // construction.
    player->ServerData().Level = 2;

    EXPECT_TRUE(controller->TryRestoreEnergy());
    EXPECT_EQ(controller->Count(), 8);
}

TEST_F(EnergyControllerTest, AdvertRefillsAreLimitedByTheClientSettings) {
    ControlLibrary control;
    control.Load(
        testing::ParseContentDocument(R"({"control":{"client":{"adsEnergyRefillCount":2}}})"));
    auto controller = MakeController();

    player->LocalData().EnergyAdvRefillCount = 1;
    EXPECT_TRUE(controller->CanAdvRestore());
    player->LocalData().EnergyAdvRefillCount = 2;
    EXPECT_FALSE(controller->CanAdvRestore());

    // Without the server client no refill is asked for, so none is counted.
    controller->AdvRestoreEnergy();
    EXPECT_EQ(player->LocalData().EnergyAdvRefillCount, 2);
}

}  // namespace
}  // namespace kestrune
