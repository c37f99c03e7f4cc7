/*
 * Checks that the offer and share requests reach the game's server client when there is one and do
 * nothing when there is none. The requests object is default-constructed and never handed a
 * client; a test decides whether one exists by calling StartGame or not. With a client running, a
 * test scripts the answers, makes the calls, lets frames run until the results arrive, and then
 * compares the callbacks' values and the query parameters the loopback server received.
 */
#include "player/GameServerRequests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "server/core/ServerClientTest.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/GameClientParts.h"
#include "support/RecordingErrorWindows.h"

namespace kestrune {
namespace {

using vornhald::server::testing::ServerClientTest;

// The offers' and the share's requests through the game's server client, against the loopback
// test server.
class GameServerRequestsTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        TimeUtil::Reset();
        const auto secrets = persistentPath() / "secrets.json";
        std::ofstream(secrets) << R"({"serverKey":"unit-test-key"})";
        // The file is complete by now, since the temporary stream above closed it at the end of
        // its statement.
        vornhald::config::Secrets::Load(secrets);
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
        auto storage = testsupport::MakeTestGameStorage();
        settings = std::make_shared<SettingsController>(storage);
        player = std::make_shared<PlayerController>(storage, std::make_shared<SyncController>());
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        library = std::make_shared<GameLibraryController>(
            player, std::make_shared<testsupport::LibrarySettings>(settings));
    }

    // The client goes first because it was built over the player and the settings. In a test that
    // never called StartGame the pointer is empty and the reset does nothing.
    void TearDown() override {
        game.reset();
        player->Dispose();
        ::net::ConnectivityMonitor::Stop();
        vornhald::config::Secrets::Unload();
        TimeUtil::Reset();
        ServerClientTest::TearDown();
    }

    // Kept out of SetUp so that a test can also run with no client at all. Answers may be scripted
    // before or after it, as long as they are there before the request is made.
    void StartGame() {
        game = std::make_unique<GameRequestController>(
            library, player, settings, std::make_shared<testsupport::RecordingErrorWindows>(),
            std::make_shared<testsupport::NoTargeting>(), "12345", "en", "ravelmoor", Host(), "",
            nullptr);
        game->Init();
    }

    // Returns copies of the matching requests, so a result keeps its contents while the server
    // goes on recording.
    std::vector<testsupport::RecordedRequest> RequestsOf(const std::string& method) const {
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : server.requests()) {
            if (request.path.ends_with("/" + method)) found.push_back(request);
        }
        return found;
    }

    // The marker returned for a missing parameter keeps it apart from one that was sent empty.
    static std::string QueryValue(const testsupport::RecordedRequest& request,
                                  const std::string& name) {
        for (const auto& [key, value] : request.query) {
            if (key == name) return value;
        }
        return "<none>";
    }

    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<GameLibraryController> library;
    std::unique_ptr<GameRequestController> game;
    GameServerRequests requests;
};

// The three frames give a request made by mistake the time to go out before the list is checked.
// The one flag serves both callbacks, so neither may run, not even with an empty answer.
TEST_F(GameServerRequestsTest, NothingIsSentWithoutTheServerClient) {
    bool called = false;
    requests.GetCardOfferRequest([&](const std::vector<OfferItem>&) { called = true; });
    requests.CreateCardOfferRequest(5, 10, [&](const OfferItem&) { called = true; });
    requests.QuestWeekShareRequest();
    requests.UserHackDropsRequest(9);
    RunFrames(3);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(called);
}

TEST_F(GameServerRequestsTest, TheCardOffersGoThroughTheServerClient) {
    StartGame();
    // The first offer has neither a card nor a stamp, yet it must stay in the list: the test
    // expects two entries and finds the named card at index 1.
    Answers("offer.getCardOffers",
            R"({"response":[{"libId":0},{"libId":5,"completeStamp":1900000000,
                            "card":{"libId":10,"name":"Reserved"}}]})");
    Answers("offer.createCardOffer",
            R"({"response":{"libId":5,"completeStamp":1900000000,"card":{"libId":11}}})");
    // Optionals tell "no answer yet" from an answer that is empty. The wait needs both, so it does
    // not matter which of the two requests is answered first.
    std::optional<std::vector<OfferItem>> offers;
    std::optional<OfferItem> created;
    requests.GetCardOfferRequest([&](const std::vector<OfferItem>& answer) { offers = answer; });
    requests.CreateCardOfferRequest(5, 11, [&](const OfferItem& answer) { created = answer; });
    ASSERT_TRUE(RunUntil([&] { return offers && created; }));
    ASSERT_EQ(offers->size(), 2u);
    EXPECT_EQ((*offers)[1].card.name, "Reserved");
    EXPECT_EQ(created->card.libId, 11);
    // Exactly one request may have gone out. The offer id 5 and the card id 11 differ, so swapped
    // parameters would show.
    const auto sent = RequestsOf("offer.createCardOffer");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(QueryValue(sent[0], "offerId"), "5");
    EXPECT_EQ(QueryValue(sent[0], "charId"), "11");
}

// These two calls take no callback, so there is no result to wait for; the test watches the
// server's list of received requests instead.
TEST_F(GameServerRequestsTest, TheShareRequestsGoThroughTheServerClient) {
    StartGame();
    Answers("questWeek.share", R"({"response":{}})");
    Answers("user.hackDrops", R"({"response":{}})");
    requests.QuestWeekShareRequest();
    requests.UserHackDropsRequest(10);
    // The counts must be exactly 1: a call sent twice would leave the condition false and the wait
    // would fail.
    ASSERT_TRUE(RunUntil([&] {
        return RequestsOf("questWeek.share").size() == 1 &&
               RequestsOf("user.hackDrops").size() == 1;
    }));
    EXPECT_EQ(QueryValue(RequestsOf("user.hackDrops")[0], "id"), "10");
}

}  // namespace
}  // namespace kestrune
