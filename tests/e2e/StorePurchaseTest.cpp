// The real client process against the real development server process: a diamond pack bought
// in the shop and paid on the platform, whose confirmation the game server refused, is credited
// at the next start, once, with the restore notice.

#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* ShopScroll = "App/Canvas/GameParent/Game/Shop/Scroll/Viewport";

// From the game to the shop page, its diamond packs scrolled into view, and a tap on the first
// pack's buy button.
std::string BuyTheFirstDiamondPack() {
    return std::string(R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 2
click App/Canvas/GameParent/Game/BottomPanel/Content/ShopBtn
wait-active App/Canvas/GameParent/Game/Shop 20
wait 3
drag )") + ShopScroll + R"( 0 1200 0.5
wait 2
click )" + ShopScroll + R"(/Content/Diamonds/Place/DiamondsShopItem(Clone)/BuyBtn
wait 3
)";
}

std::int64_t Diamonds(const json::Value& player) {
    return player["currency"]["currency1"].get<std::int64_t>();
}

class StorePurchaseTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixturesWithNothingWaiting();
    }
};

TEST_F(StorePurchaseTest, APaidPackTheServerDidNotConfirmIsCreditedOnceAtTheNextStart) {
    const auto first = RunClient("first", std::string(FirstRun) + "wait 2\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::int64_t before = Diamonds(StoredPlayer());

    // The player pays; the game server answers the confirmation with an HTTP error, which the
    // game takes for the server's death: its window's exit ends the client.
    server->SetFaults({{"billing.complete", "http:503"}});
    const auto paid = RunClient("paid", BuyTheFirstDiamondPack() + R"(
wait-active App/Canvas/ServerDeath(Clone) 30
wait 1
click App/Canvas/ServerDeath(Clone)/ExitBtn
)",
                                {"--payment-view", "paid"});
    ASSERT_EQ(paid.status, 0) << paid.err;
    EXPECT_TRUE(Shows(paid.out, "ServerDeath(Clone)")) << paid.out;
    ASSERT_GE(Count("billing.complete"), 1u) << "the client asked the server to confirm";
    EXPECT_EQ(Diamonds(StoredPlayer()), before) << "nothing was credited yet";

    // The next start settles the purchase and tells the player.
    server->SetFaults({});
    const std::size_t refused = Count("billing.complete");
    const auto next = RunClient("next", R"(
wait-active App/Canvas/RestorePurchase 60
wait 1
)");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(Shows(next.out, "RestorePurchase")) << next.out;
    EXPECT_EQ(Count("billing.complete"), refused + 1) << "confirmed once";
    const std::int64_t credited = Diamonds(StoredPlayer());
    EXPECT_GT(credited, before);

    // A third start finds nothing left to settle.
    const auto again = RunClient("again", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 3
)");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Shows(again.out, "RestorePurchase"));
    EXPECT_EQ(Count("billing.complete"), refused + 1);
    EXPECT_EQ(Diamonds(StoredPlayer()), credited) << "not twice";
}

}  // namespace
}  // namespace kestrune::e2e
