// The energy purchase and the news window against a loopback game server: what only the
// server's answer (or a request it receives) shows.

#include "SmallWindowsScene.h"

#include "content/library/NewsLibItem.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "platform/engine/web/CurlMulti.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/EnergyController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/core/RequestController.h"
#include "server/game/GameRequestController.h"
#include "support/GameClientParts.h"
#include "support/HttpsTestServer.h"
#include "support/RecordingErrorWindows.h"
#include "ui/windows/NewsWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

class ServedWindowsTest : public SmallWindowsTest {
public:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        vornhald::server::RequestController::SetIsExistsFatalError(false);
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
        const auto secrets = persistentPath() / "secrets.json";
        std::ofstream(secrets) << R"({"serverKey":"unit-test-key"})";
        vornhald::config::Secrets::Load(secrets);
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
        settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        library = std::make_shared<kestrune::GameLibraryController>(
            player, std::make_shared<testsupport::LibrarySettings>(settings));
        requests = std::make_unique<kestrune::GameRequestController>(
            library, player, settings, std::make_shared<testsupport::RecordingErrorWindows>(),
            std::make_shared<testsupport::NoTargeting>(), "12345", "en", "ravelmoor",
            "127.0.0.1:" + std::to_string(server.port()), "", nullptr);
        requests->Init();
    }
    void TearDown() override {
        requests.reset();
        server.Stop();
        ::net::ConnectivityMonitor::Stop();
        vornhald::config::Secrets::Unload();
        engine::WebRequest::SetDefaultCaBundle({});
        vornhald::server::RequestController::SetIsExistsFatalError(false);
        SmallWindowsTest::TearDown();
    }

    void Answers(const std::string& method, std::string envelope) {
        server.Handle("/ravelmoor-ot/" + method, testsupport::Reply(std::move(envelope)));
    }
    int Received(const std::string& method) const {
        int count = 0;
        for (const auto& request : server.requests()) {
            if (request.path.find("/" + method) != std::string::npos) ++count;
        }
        return count;
    }
    // Frames until the predicate holds, waiting for socket activity between them (as
    // testsupport::NetworkTest does).
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            if (!done()) engine::CurlMulti::Instance().Wait(17);
        }
        return true;
    }
    // The energy purchase for 3 of 10 energy and 100 diamonds, its buy button tapped; its reports
    // go to `reports` as "bought,ads".
    void OpenEnergyBuyAndBuy() {
        SetEnergy(3);
        SetDiamonds(100);
        manager->ShowEnergyBuy(energy, nullptr, [this](bool bought, bool ads) {
            reports.push_back(std::string(bought ? "true" : "false") + "," +
                              (ads ? "true" : "false"));
        });
        Settle();
        EXPECT_TRUE(Click(Path("EnergyBuy", "BuyBtn")));
    }
    // The news ids of every seen request, in the order they came.
    std::vector<std::string> SeenRequests() const {
        std::vector<std::string> ids;
        for (const auto& request : server.requests()) {
            if (request.path.find("/news.complete") == std::string::npos) continue;
            for (const auto& [name, value] : request.query) {
                if (name == "newsIds") ids.push_back(value);
            }
        }
        return ids;
    }

    testsupport::HttpsTestServer server;
    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<kestrune::GameLibraryController> library;
    std::unique_ptr<kestrune::GameRequestController> requests;
    std::vector<std::string> reports;
};

TEST_F(ServedWindowsTest, AConfirmedPurchaseFillsTheEnergyAndReportsItClosesWithABuy) {
    Answers("shop.buy", R"({"response":{}})");
    OpenEnergyBuyAndBuy();
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"true,false"}));
    EXPECT_EQ(Received("shop.buy"), 1);
    EXPECT_EQ(energy->Count(), 10);
    EXPECT_EQ(money->GetCount("currency1"), 86);
    Settle();
    EXPECT_EQ(Shown("EnergyBuy"), nullptr);
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:noenergy", "close:noenergy"}));
}

// A purchase the server refuses takes nothing: the price comes back, an alert says why and the
// window takes taps again (before, only the back key and the dim layer were left).
TEST_F(ServedWindowsTest, ARefusedPurchaseGivesThePriceBackAndLeavesTheWindowUsable) {
    Answers("shop.buy", R"({"error":{"code":5,"message":"not now"}})");
    OpenEnergyBuyAndBuy();
    ASSERT_TRUE(RunUntil([&] { return Shown("Alert") != nullptr; }));
    EXPECT_EQ(Received("shop.buy"), 1);
    EXPECT_EQ(money->GetCount("currency1"), 100);
    EXPECT_EQ(energy->Count(), 3);
    Settle();
    ASSERT_TRUE(Click(Path("Alert", "Btn")));
    Settle();
    ASSERT_NE(Shown("EnergyBuy"), nullptr);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Click(Path("EnergyBuy", "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("EnergyBuy"), nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"false,false"}));
}

TEST_F(ServedWindowsTest, ANewsIsReportedSeenOnlyWhenAskedAndOnlyOnceItHasShown) {
    Answers("news.complete", R"({"response":{"user":{"news":[]}}})");
    Seed("news/a.jpg", 4, 2, engine::Color::green());
    const auto news = [](int id) {
        auto item = std::make_shared<kestrune::NewsLibItem>();
        item->id = id;
        item->newsImage = "news/a.jpg";
        return item;
    };

    // From the events page: no request.
    manager->ShowNewsWindow(news(5), false, nullptr);
    Settle();
    Back();
    Settle();
    // Closed while it appears: not marked either.
    manager->ShowNewsWindow(news(6), true, nullptr);
    RunFrames(2);
    ASSERT_NE(Shown("NewsWindow"), nullptr);
    manager->HideWindow<kestrune::ui::NewsWindow>();
    Settle();
    // After entering the game: reported once it has shown. Requests go out in order, so one
    // for an earlier news would have come first.
    manager->ShowNewsWindow(news(7), true, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !SeenRequests().empty(); }));
    EXPECT_EQ(SeenRequests().size(), 1u);
    EXPECT_EQ(SeenRequests(), (std::vector<std::string>{"[7]"}));
}

}  // namespace
}  // namespace uitest
