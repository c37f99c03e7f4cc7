/*
 * Checks how the player controller changes stored data, announces the change and puts off the
 * write. The fixture counts OnDataChanged notifications in one counter, which a test sets back to
 * zero after its preparation so that just the step under test is counted. Saving shows in two
 * stages: the dirty flag goes up first, and the PlayerPrefs key appears once enough frames have
 * run.
 */
#include "player/PlayerController.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "player/FeatureControllerFixture.h"
#include "player/LocalData.h"
#include "player/PendingPayment.h"
#include "platform/json/FieldSerializer.h"
#include "platform/store/Product.h"
#include "player/ServerData.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kestrune {
namespace {

class PlayerControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        changed = player->OnDataChanged.Subscribe([this](const ServerData&) { ++changes; });
    }

    void TearDown() override {
        // The handler captures this, so the subscription is let go before the base fixture takes
        // down its own objects.
        changed = {};
        FeatureControllerTest::TearDown();
    }

    vornhald::Subscription changed;
    int changes = 0;
};

TEST_F(PlayerControllerTest, ExperienceRaisesLevelsAndKeepsTheRemainder) {
    UserLevelLibrary levels;
    levels.Load(testing::ParseContentDocument(
        R"({"userLevel":[{"id":1,"xp":0},{"id":2,"xp":100},{"id":3,"xp":300},{"id":4,"xp":900}]})"));
    player->SetLevel(1);
    changes = 0;
    // Each xp value is the cost of that one level, not a running total: 1400 - 100 - 300 - 900
    // leaves 100 at level 4.
    player->AddXp(1400);
    EXPECT_EQ(player->Level(), 4);
    EXPECT_EQ(player->Xp(), 100);
    EXPECT_EQ(changes, 1) << "one change for the whole climb";
    player->AddXp(50);
    EXPECT_EQ(player->Level(), 4) << "the last level only collects experience";
    EXPECT_EQ(player->Xp(), 150);
}

TEST_F(PlayerControllerTest, SavesInARowWriteThePlayerDataOnceAtTheNextCheck) {
    for (int i = 0; i < 10; ++i) {
        player->SaveData();
        RunFrames(1);
    }
    EXPECT_TRUE(sync->IsDirty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerData")) << "not before the 30th frame";
    // The loop has run 10 frames, so these 20 bring the total to the 30 at which the write is due.
    RunFrames(20);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PlayerData"));
    // With the key removed, a second write would show by bringing it back; 31 frames cover one
    // more full period.
    engine::PlayerPrefs::DeleteKey("PlayerData");
    RunFrames(31);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerData")) << "nothing new to write";
}

TEST_F(PlayerControllerTest, SmallerMaxCardLevelIsKeptButStillSavedAndRaised) {
    player->SetMaxCharLevel(7);
    changes = 0;
    // A value below the stored 7 is not taken, yet the call still notifies once, so a listener
    // can't read a notification as proof that the value moved.
    player->SetMaxCharLevel(3);
    EXPECT_EQ(player->LocalData().MaxCharLevel, 7);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(sync->IsDirty());
}

TEST_F(PlayerControllerTest, LibraryModeFollowsTheHackKeyThenTheAbTest) {
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    int modeChanges = 0;
    auto modes = PlayerController::LibraryModeChanged().Subscribe([&] { ++modeChanges; });
    player->SetLibraryMode(LibraryMode::Ab, "ab-2", 5, "t", "n");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Ab);
    EXPECT_EQ(player->GetCurrentLibver(), "ab-2");
    player->SetLibraryMode(LibraryMode::Hack, "hack-9", 0, "", "");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Hack);
    EXPECT_EQ(player->GetCurrentLibver(), "hack-9");
    EXPECT_EQ(player->LocalData().AbTest.id, 0) << "the hack library leaves the A/B test";

    // Writing the record directly puts an A/B test beside the hack key, a mix that switching to
    // Hack does not leave behind, because it resets the test id.
    player->LocalData().AbTest.SetData(3, "ab-3", "t", "n");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Hack) << "the hack key wins";
    // Both sources have to go: if test 3 stayed stored after the key was removed, the mode would
    // read Ab.
    player->SetLibraryMode(LibraryMode::Main, "", 0, "", "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerController::HackedLibverPlayerPrefsKey));
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    // The three accepted SetLibraryMode calls raised one event each; the direct write to AbTest
    // raised none.
    EXPECT_EQ(modeChanges, 3);

    try {
        player->SetLibraryMode(LibraryMode::Undefined, "", 0, "", "");
        FAIL() << "an undefined mode is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid library mode");
    }
}

TEST_F(PlayerControllerTest, ClearingAnotherBanksPaymentKeepsItButStillSaves) {
    player->SetPendingPayment(PendingPayment(4, "store.item", 1.5f, 100, 1));
    // The payment's first argument, 4, is the bank id compared here, so 9 does not match and the
    // payment stays.
    player->ClearPendingPayment(9);
    EXPECT_TRUE(player->LocalData().Billing.pendingPayment.has_value());
    EXPECT_TRUE(sync->IsDirty());
    player->ClearPendingPayment(4);
    EXPECT_FALSE(player->LocalData().Billing.pendingPayment.has_value());
}

TEST_F(PlayerControllerTest, StoreProductIsAttachedOnlyToAStoredPaymentAndNeverWritten) {
    const auto product = std::make_shared<purchasing::Product>(
        purchasing::ProductDefinition("store.item", purchasing::ProductType::Consumable),
        purchasing::ProductMetadata{}, true);
    player->SetPendingProduct(product);
    EXPECT_FALSE(player->LocalData().Billing.pendingPayment.has_value()) << "none is made";

    player->SetPendingPayment(PendingPayment(4, "store.item", 1.5f, 100, 1));
    // Has to follow SetPendingPayment, since the product is held as a member of the stored
    // payment.
    player->SetPendingProduct(product);
    ASSERT_TRUE(player->LocalData().Billing.pendingPayment.has_value());
    EXPECT_EQ(player->LocalData().Billing.pendingPayment->Product, product);
    EXPECT_EQ(::json::ToJson(*player->LocalData().Billing.pendingPayment),
              R"({"_bankId":4,"_storeId":"store.item","_price":1.5,"_serverTimestamp":100,)"
              R"("_session":1})");
}

}  // namespace
}  // namespace kestrune
