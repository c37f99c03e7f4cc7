/*
 * Tests the base controller through a small subclass that keeps pointers into the records the
 * player holds. Making the subclass pulls the records in through Load, and Change then writes
 * through the kept pointer and raises the change event, so the tests can look for the write on the
 * player's side. The pointers are taken once, which is why a local record swapped in afterwards
 * goes unnoticed.
 */
#include "player/Controller.h"

#include "player/FeatureControllerFixture.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace kestrune {
namespace {

// Takes the money slice and the local record, as the feature controllers do.
class SliceController final : public Controller {
public:
    explicit SliceController(std::shared_ptr<kestrune::PlayerController> player)
        : Controller(std::move(player)) {
        // Called from this body because a virtual call made inside the base constructor would not
        // reach this class's Load. The field initialisers have run by now, so loads goes from 0 to
        // 1.
        LoadFromPlayer();
    }

    void Load(ServerData& serverData, LocalData& localData) override {
        ++loads;
        money = &serverData.Money;
        local = &localData;
    }
    void Clear() override { ++clears; }
    void Dispose() override { Clear(); }

    // Needs a loaded money pointer and at least two entries in Counts, since index 1 is not
    // checked.
    void Change(std::int32_t coins) {
        money->Counts[1].Count = coins;
        DispatchInternalDataChanged();
    }

    int loads = 0;
    int clears = 0;
    MoneyData* money = nullptr;
    LocalData* local = nullptr;
};

class ControllerTest : public testing::FeatureControllerTest {};

TEST_F(ControllerTest, LoadsTheRecordsThePlayerHoldsWhenMadeAndChangesThemInPlace) {
    SliceController controller(player);

    EXPECT_EQ(controller.loads, 1);
    EXPECT_EQ(controller.money, &player->ServerData().Money);
    EXPECT_EQ(controller.local, &player->LocalData());
    controller.Change(40);
    EXPECT_EQ(player->ServerData().Money.Counts[1].Count, 40);
}

TEST_F(ControllerTest, ALocalRecordLoadedLaterIsNotSeenByAControllerThatExists) {
    SliceController controller(player);
    LocalData* before = controller.local;

    // The new record is allocated before the call can release the old one, so the two addresses
    // differ.
    player->LoadLocalData(std::make_shared<LocalData>());

    EXPECT_EQ(controller.local, before);
    EXPECT_NE(controller.local, &player->LocalData());
    EXPECT_EQ(controller.loads, 1);
}

TEST_F(ControllerTest, DispatchReachesListenersUntilTheirSubscriptionGoes) {
    SliceController controller(player);
    int heard = 0;
    controller.Change(1);  // no listener yet: nothing to raise, nothing breaks
    auto subscription = controller.OnInternalDataChanged().Subscribe([&] { ++heard; });

    controller.Change(2);
    subscription.Dispose();
    controller.Change(3);

    EXPECT_EQ(heard, 1);
}

TEST_F(ControllerTest, RefusesToBeMadeWithoutAPlayerController) {
    EXPECT_THROW(SliceController(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace kestrune
