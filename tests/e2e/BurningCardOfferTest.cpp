// The real client process against the real development server process: the offer to keep a
// burning card, which opens by itself over the collection, bought on the platform and confirmed
// by the game server while its buy button is tapped again and again: one purchase, the slot it
// gives, and the burning card kept in it. Checked through the UI dump at quit, the client's log,
// the request log and the server's record.

#include "ClientLog.h"
#include "DungeonFixtures.h"
#include "SessionTest.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* Buy = "App/Canvas/SpecialOfferSaveBurningCard/BuyBtn";

// The purchases started: the times the platform's payment view opened.
std::size_t PaymentViews(const std::string& log) {
    std::size_t views = 0;
    for (std::size_t at = log.find("payment view "); at != std::string::npos;
         at = log.find("payment view ", at + 1))
        ++views;
    return views;
}

class BurningCardOfferTest : public SessionTest {
protected:
    // A returning player with both slots taken and one card that burns in two hours, and
    // nothing waiting that would open a window over the page.
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            WithTwoStrongCards(fixtures);
            fixtures["newPlayer"]["slots"] = 2;
            json::Value card = DungeonCard("Bard", 201, 25, 0);
            card["id"] = "burning-1";
            card["currentGeneration"]["id"] = "burning-1-g1";
            card["state"] = 2;
            card["stateCompleteStamp"] =
                testsupport::DevServerProcess::kStartTime / 1000 + 2 * 3600;
            fixtures["newPlayer"]["tempCards"] = json::Value::array({card});
        });
    }
};

TEST_F(BurningCardOfferTest, ItsBuyButtonTappedWhileThePurchaseIsOnItsWayBuysOnce) {
    // The game server's confirmation comes late, so that the taps fall while it is on its way.
    server->SetFaults({{"billing.complete", "delay:3000"}});
    const std::string buy = Buy;
    const auto run = RunClient("offer", std::string(FirstRun) + R"(
wait-active )" + buy + R"( 10
wait 1
click )" + buy + R"(
click )" + buy + R"(
click )" + buy + R"(
# the purchase confirmed: the reward it gives
wait-active App/Canvas/ChestReward 60
wait 3
)",
                               {"--payment-view", "paid"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(PaymentViews(run.err), 1u) << run.err;
    EXPECT_EQ(Count("billing.complete"), 1u);
    const json::Value player = StoredPlayer();
    EXPECT_EQ(player["slots"], 3) << json::Dump(player);
    // The burning card took the slot it bought.
    EXPECT_TRUE(player["tempCards"].empty()) << json::Dump(player["tempCards"]);
    EXPECT_EQ(player["cards"].size(), 3u);
}

// A purchase the player cancels in the payment view: the cancel alert, and the offer, still
// open, takes another try; nothing is bought.
TEST_F(BurningCardOfferTest, AfterACancelledPurchaseItsBuyButtonTriesAgain) {
    const std::string buy = Buy;
    const auto run = RunClient("cancelled", std::string(FirstRun) + R"(
wait-active )" + buy + R"( 10
wait 1
click )" + buy + R"(
wait-active App/Canvas/BuyCancelAlert/Btn 20
wait 1
click App/Canvas/BuyCancelAlert/Btn
wait 1
click )" + buy + R"( 10
wait-active App/Canvas/BuyCancelAlert/Btn 20
wait 1
)",
                               {"--payment-view", "cancelled"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));
    EXPECT_EQ(PaymentViews(run.err), 2u) << run.err;
    EXPECT_EQ(Count("billing.complete"), 0u);
    EXPECT_TRUE(Shows(run.out, "SpecialOfferSaveBurningCard")) << run.out;
    EXPECT_EQ(StoredPlayer()["slots"], 2);
}

}  // namespace
}  // namespace kestrune::e2e
