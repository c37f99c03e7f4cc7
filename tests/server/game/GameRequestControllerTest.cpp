#include "server/game/GameRequestController.h"

#include "content/library/ITargetingService.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/storage/GameStorageController.h"
#include "server/core/ServerClientTest.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "server/requests/IAPTestModeWidget.h"
#include "server/responses/BillingCallbackResponse.h"
#include "server/responses/ResponseUserMy.h"
#include "server/responses/SyncGetDataResponse.h"
#include "support/GameClientParts.h"
#include "support/RecordingErrorWindows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestrune {
namespace {

using testsupport::RecordedRequest;
using testsupport::Reply;
using vornhald::server::testing::ServerClientTest;

using testsupport::NoTargeting;

// The game's request controller against the loopback test server, whose answers each test
// scripts per method.
class GameRequestControllerTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        controller.reset();
        TimeUtil::Reset();
        const auto secrets = persistentPath() / "secrets.json";
        std::ofstream(secrets) << R"({"serverKey":"unit-test-key"})";
        vornhald::config::Secrets::Load(secrets);
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
        auto storage = testsupport::MakeTestGameStorage();
        settings = std::make_shared<SettingsController>(storage);
        sync = std::make_shared<SyncController>();
        player = std::make_shared<PlayerController>(storage, sync);
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        library = std::make_shared<GameLibraryController>(
            player, std::make_shared<testsupport::LibrarySettings>(settings));
        MakeGame();
    }

    void MakeGame() {
        game.reset();
        windows = std::make_shared<testsupport::RecordingErrorWindows>();
        game = std::make_unique<GameRequestController>(library, player, settings, windows,
                                                       std::make_shared<NoTargeting>(), "12345",
                                                       "en", "ravelmoor", Host(), "", nullptr);
        game->Init();
    }

    void TearDown() override {
        game.reset();
        player->Dispose();
        ::net::ConnectivityMonitor::Stop();
        vornhald::config::Secrets::Unload();
        TimeUtil::Reset();
        ServerClientTest::TearDown();
    }

    std::vector<RecordedRequest> RequestsOf(const std::string& method) const {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.requests()) {
            if (request.path.ends_with("/" + method)) found.push_back(request);
        }
        return found;
    }

    static std::string QueryValue(const RecordedRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.query) {
            if (key == name) return value;
        }
        return "<none>";
    }

    static std::string FormValue(const RecordedRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.form) {
            if (key == name) return value;
        }
        return "<none>";
    }

    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<SyncController> sync;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<GameLibraryController> library;
    std::shared_ptr<testsupport::RecordingErrorWindows> windows;
    std::unique_ptr<GameRequestController> game;
};

TEST_F(GameRequestControllerTest, ErrorCodesReachTheirWindows) {
    struct Case {
        const char* code;
        bool online;
        std::vector<std::string> windows;
        bool allowed;
    };
    // Before start-up has merged the player ("user.my"), a failure that has no window of its
    // own opens the disconnection window, whose continue resends the unfinished start-up
    // request: start-up never waits for ever.
    const Case cases[] = {
        {"RequestTimeout", true, {"disconnection"}, true},
        {"RequestTimeout", false, {"disconnection"}, true},
        {"NetworkError", true, {"disconnection"}, true},
        {"6", false, {"disconnection"}, true},
        {"ParseError", true, {"disconnection"}, true},
        // A fatal error: the core sends nothing more, so a retry could never leave.
        {"4", true, {"serverDeath"}, false},
        {"17", true, {"disconnection"}, true},
        {"6", true, {"sessionError"}, false},
        {"HttpError", true, {"serverDeath"}, false},
    };
    for (const auto& c : cases) {
        MakeGame();
        ::net::ConnectivityMonitor::Instance()->ForceState(c.online);
        game->OnServerError(c.code);
        EXPECT_EQ(windows->opened, c.windows) << c.code << " online=" << c.online;
        EXPECT_EQ(game->AllowRequests(), c.allowed) << c.code;
    }
}

// Once start-up has merged the player, codes without a window of their own open nothing: the
// request's caller is not called back, and that is all.
TEST_F(GameRequestControllerTest, AfterStartUpOtherCodesOpenNoWindow) {
    Answers("user.my", R"({"response":{"user":{"level":2}}})");
    bool merged = false;
    game->TrySendUserMyRequest([&merged] { merged = true; });
    ASSERT_TRUE(RunUntil([&] { return merged; }));
    ::net::ConnectivityMonitor::Instance()->ForceState(true);
    for (const char* code : {"RequestTimeout", "ParseError", "17"}) {
        game->OnServerError(code);
        EXPECT_TRUE(windows->opened.empty()) << code;
        EXPECT_TRUE(game->AllowRequests()) << code;
    }
    game->OnServerError("NetworkError");
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"disconnection"}));
}

// A controller made after a fatal error (the core refuses its requests from the first) shows
// the server-death window for a refused request instead of waiting in silence.
TEST_F(GameRequestControllerTest, ARequestRefusedAfterAnEarlierFatalErrorShowsTheServerDeath) {
    vornhald::server::RequestController::SetIsExistsFatalError(true);
    MakeGame();
    auto init = game->InitProcess();
    RunFrames(3);
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_TRUE(RequestsOf("initV3").empty());
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"serverDeath"}));
    EXPECT_FALSE(game->AllowRequests());
}

TEST_F(GameRequestControllerTest, OneDisconnectionWindowUntilContinue) {
    game->OnServerError("NetworkError");
    game->OnServerError("NetworkError");
    ASSERT_EQ(windows->opened.size(), 1u);
    windows->continueCallbacks.front()();
    game->OnServerError("NetworkError");
    EXPECT_EQ(windows->opened.size(), 2u);
}

// A window that left without its continue (the loading state removed it, or its opener failed)
// does not keep the next failure from opening one.
TEST_F(GameRequestControllerTest, AWindowGoneWithoutContinueLetsTheNextFailureOpenOne) {
    game->OnServerError("NetworkError");
    ASSERT_EQ(windows->opened.size(), 1u);
    windows->disconnectionShown = false;
    game->OnServerError("NetworkError");
    EXPECT_EQ(windows->opened.size(), 2u);
}

// The init answer's reward is claimed before init completes: a failed claim opens the
// disconnection window, and its continue claims the reward again (init is not sent again).
TEST_F(GameRequestControllerTest, AFailedRewardClaimIsSentAgainByContinueAndInitCompletes) {
    struct Case {
        const char* name;
        std::string failure;
    };
    const Case cases[] = {
        {"server code", R"({"error":{"code":17}})"},
        {"unreadable", "not json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGame();
        const auto inits = RequestsOf("initV3").size();
        const auto claims = RequestsOf("takeRewards").size();
        Answers("initV3", R"({"response":{"game":{"apiUrl":")" + Host() +
                              R"(","pid":"","authvars":{"platformId":"p1"}},
            "rewards":[{"id":11,"title":"A"}]}})");
        Answers("takeRewards", c.failure);
        auto init = game->InitProcess();
        ASSERT_TRUE(RunUntil([&] { return !windows->continueCallbacks.empty(); }));
        RunFrames(5);
        EXPECT_FALSE(init.IsCompleted());
        EXPECT_EQ(windows->opened, (std::vector<std::string>{"disconnection"}));

        Answers("takeRewards", R"({"response":{"drop":[{"id":5}]}})");
        windows->continueCallbacks.front()();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        EXPECT_EQ(RequestsOf("initV3").size(), inits + 1);
        EXPECT_EQ(RequestsOf("takeRewards").size(), claims + 2);
        ASSERT_TRUE(game->AdminRewards.has_value());
        EXPECT_EQ(game->AdminRewards->size(), 1u);
    }
}

// A failed request for the stored local record is no answer "the server has none": the
// caller hears nothing, the disconnection window opens, and its continue asks again. Only a
// failure that ended the session tells the caller.
TEST_F(GameRequestControllerTest, AFailedStoredRecordRequestIsAskedAgainByContinue) {
    struct Case {
        const char* name;
        std::string failure;
        std::vector<std::string> windows;
        bool retried;
    };
    const Case cases[] = {
        {"server code", R"({"error":{"code":5}})", {"disconnection"}, true},
        {"unreadable", "not json", {"disconnection"}, true},
        {"session ended", R"({"error":{"code":6}})", {"sessionError"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGame();
        // Start-up as far as the stored record: init and authorize done.
        Answers("initV3", R"({"response":{"game":{"apiUrl":")" + Host() +
                              R"(","pid":"","authvars":{"platformId":"12345"}}}})");
        Answers("authorize", R"({"response":{"user":{"sessionId":5}}})");
        auto init = game->InitProcess();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        bool authorized = false;
        game->TrySendAuthorizeRequest([&authorized] { authorized = true; });
        ASSERT_TRUE(RunUntil([&] { return authorized; }));
        const auto sent = RequestsOf("sync.getData").size();
        Answers("sync.getData", c.failure);
        int answers = 0;
        int failures = 0;
        std::int64_t stamp = 0;
        game->SyncGetDataRequest(
            [&](const SyncGetDataResponse& answer) {
                ++answers;
                stamp = answer.game.lastSyncStamp;
            },
            [&failures] { ++failures; });
        ASSERT_TRUE(RunUntil([&] { return !windows->opened.empty(); }));
        RunFrames(5);
        EXPECT_EQ(windows->opened, c.windows);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(failures, c.retried ? 0 : 1);
        if (!c.retried) continue;

        Answers("sync.getData", R"({"response":{"game":{"lastSyncStamp":7,"syncData":{}}}})");
        windows->continueCallbacks.front()();
        ASSERT_TRUE(RunUntil([&] { return answers > 0; }));
        EXPECT_EQ(stamp, 7);
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(RequestsOf("sync.getData").size(), sent + 2);
    }
}

// A session ended by the server after start-up (the session error, or the fatal error after
// which the core refuses every request): its window opens there and then, no later request
// leaves and no callback runs, and a request tried after it finds the window standing (opened
// again, should it have gone).
TEST_F(GameRequestControllerTest, AfterTheSessionEndedNoRequestLeavesAndItsWindowStands) {
    struct Case {
        const char* name;
        const char* code;
        const char* window;
    };
    const Case cases[] = {
        {"session error", "6", "sessionError"},
        {"fatal error", "4", "serverDeath"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vornhald::server::RequestController::SetIsExistsFatalError(false);
        MakeGame();
        Answers("user.my", R"({"response":{"user":{"level":2}}})");
        bool merged = false;
        game->TrySendUserMyRequest([&merged] { merged = true; });
        ASSERT_TRUE(RunUntil([&] { return merged; }));
        const auto sent = RequestsOf("user.sync").size();
        Answers("user.sync", std::string(R"({"error":{"code":)") + c.code + "}}");
        game->Sync([] {});
        ASSERT_TRUE(RunUntil([&] { return !windows->opened.empty(); }));
        RunFrames(3);
        EXPECT_EQ(windows->opened, (std::vector<std::string>{c.window}));
        EXPECT_FALSE(game->AllowRequests());
        EXPECT_FALSE(game->IsSyncTimerRunning());

        Answers("user.sync", R"({"response":{}})");
        bool second = false;
        game->Sync([&second] { second = true; });
        RunFor(2);
        EXPECT_FALSE(second);
        EXPECT_EQ(RequestsOf("user.sync").size(), sent + 1);
        EXPECT_EQ(windows->opened, (std::vector<std::string>{c.window, c.window}));
    }
}

TEST_F(GameRequestControllerTest, EveryRequestCarriesTheSessionUnlessItHasItsOwn) {
    Answers("user.sync", R"({"response":{}})");
    Answers("custom", R"({"response":{"value":1}})");
    player->LocalData().SessionId = 7;
    bool synced = false;
    game->Sync([&synced] { synced = true; });
    ASSERT_TRUE(RunUntil([&] { return synced; }));
    EXPECT_TRUE(
        Await(vornhald::server::testing::TestRequest::Send("custom", {{"sid", "99"}})).isSuccess);
    EXPECT_EQ(QueryValue(RequestsOf("user.sync").at(0), "sid"), "7");
    EXPECT_EQ(QueryValue(RequestsOf("custom").at(0), "sid"), "99");
}

TEST_F(GameRequestControllerTest, ServerClockFollowsAnswersButNotFailures) {
    Answers("user.sync", R"({"response":{},"system":{"time":1800000000000}})");
    bool synced = false;
    game->Sync([&synced] { synced = true; });
    ASSERT_TRUE(RunUntil([&] { return synced; }));
    EXPECT_EQ(TimeUtil::GetCachedServerTimeWithoutHackTime(), 1800000000);
    EXPECT_EQ(game->LastSyncResponseTime(), 1800000000);

    Answers("user.sync", R"({"error":{"code":17}})");
    synced = false;
    game->Sync([&synced] { synced = true; });
    ASSERT_TRUE(RunUntil([&] { return synced; }));
    EXPECT_NEAR(TimeUtil::GetCachedServerTimeWithoutHackTime(), 1800000000, 2);
    EXPECT_EQ(game->LastSyncResponseTime(), 1800000000);
}

TEST_F(GameRequestControllerTest, NewEventsRaiseDropsThenEventsThenOneAcknowledgement) {
    Answers("user.sync", R"({"response":{"events":[
        {"id":"A","status":1,"type":3,"drop":[{"id":2,"data":{"currency2":5}}]},
        {"id":"B","status":2,"type":4,"drop":[{"id":2,"data":{"currency2":9}}]}]}})");
    Answers("events.complete", R"({"response":{"events":[]}})");
    std::vector<std::string> order;
    auto drops =
        game->OnDropsGet.Subscribe([&](const std::vector<ResponseDrop>&, EDropPlace place) {
            order.push_back("drops:" + std::to_string(static_cast<int>(place)));
        });
    auto events = game->OnEventsGet.Subscribe([&](const std::vector<ResponseEvent>& list) {
        std::string ids;
        for (const auto& e : list) ids += e.id;
        order.push_back("events:" + ids);
    });
    bool synced = false;
    game->Sync([&synced] { synced = true; });
    ASSERT_TRUE(RunUntil([&] { return synced && game->EventsToApply().empty(); }));

    EXPECT_EQ(order, (std::vector<std::string>{"drops:3", "events:AB"}));
    const auto acks = RequestsOf("events.complete");
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(FormValue(acks[0], "eventsIds"), R"(["A"])");
}

// Answers of game actions: their new events are dispatched and acknowledged, their drops reach
// the drop subscribers once, and a user block that already holds those drops is merged after
// them, so that nothing is counted twice.
TEST_F(GameRequestControllerTest, ActionAnswersDispatchTheirEventsAndCountTheirDropsOnce) {
    struct Case {
        const char* method;
        std::function<void(bool& done)> send;
    };
    const std::vector<Case> cases = {
        {"user.hackDrops",
         [this](bool& done) {
             game->UserHackDropsRequest(7, "c1", [&done](bool ok) { done = ok; });
         }},
        {"battle.bet",
         [this](bool& done) {
             game->BattleBetRequest("b1", "c1", 1, [&done](const auto&) { done = true; });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        MakeGame();
        player->Load(std::make_shared<ServerData>());
        Answers(c.method, R"({"response":{"user":{"xp":40},
            "events":[{"id":"E","status":1,"type":3,"drop":[]}],
            "drop":[{"id":4,"userXp":40}]}})");
        Answers("events.complete", R"({"response":{"events":[]}})");
        const auto acksBefore = RequestsOf("events.complete").size();
        int dropsRaised = 0;
        // Applies the drops as the game does: the experience is added to the player's.
        auto drops =
            game->OnDropsGet.Subscribe([&](const std::vector<ResponseDrop>& list, EDropPlace) {
                dropsRaised += static_cast<int>(list.size());
                for (const ResponseDrop& drop : list) player->ServerData().Xp += drop.userXp;
            });
        std::vector<std::string> seen;
        auto events = game->OnEventsGet.Subscribe([&](const std::vector<ResponseEvent>& list) {
            for (const auto& e : list) seen.push_back(e.id);
        });
        bool done = false;
        c.send(done);
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_EQ(dropsRaised, 1);
        if (std::string(c.method) == "battle.bet") {
            EXPECT_EQ(seen, (std::vector<std::string>{"E"}));
            ASSERT_TRUE(
                RunUntil([&] { return RequestsOf("events.complete").size() > acksBefore; }));
            EXPECT_EQ(FormValue(RequestsOf("events.complete").back(), "eventsIds"), R"(["E"])");
        } else {
            // The answer's user, which already holds the drop, is merged after it: the
            // experience is the server's, not counted twice.
            EXPECT_EQ(player->ServerData().Xp, 40);
        }
    }
}

TEST_F(GameRequestControllerTest, ABillingCallbackAppliesItsDropsAsThePurchases) {
    Answers("billing.callback", R"({"response":{"drop":[{"id":1,"currency1":100}]}})");
    std::vector<EDropPlace> places;
    auto drops = game->OnDropsGet.Subscribe(
        [&](const std::vector<ResponseDrop>&, EDropPlace place) { places.push_back(place); });
    bool done = false;
    game->BillingCallbackRequest("token", "signature", "com.example", "diamonds_100", 3, false, "",
                                 0, [&done](const BillingCallbackResponse&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(places, (std::vector<EDropPlace>{EDropPlace::RequestBillingCallback}));
    EXPECT_EQ(RequestsOf("billing.callback").size(), 1u);
}

TEST_F(GameRequestControllerTest, PendingAcknowledgementsGoAgainAndLeaveOnlyWhenConfirmed) {
    std::atomic<int> acks{0};
    server.Handle(PathOf("events.complete"), [&acks](const RecordedRequest&) {
        // The first acknowledgement fails; the second is confirmed.
        return ++acks == 1 ? Reply(R"({"error":{"code":17}})") : Reply(R"({"response":{}})");
    });
    std::vector<ResponseEvent> x(1);
    x[0].id = "X";
    x[0].status = 1;
    game->HandleEvents(x, true, false);
    ASSERT_TRUE(RunUntil([&] { return acks == 1; }));
    RunFrames(5);
    EXPECT_EQ(game->EventsToApply(), (std::vector<std::string>{"X"}));

    // X comes again while pending: skipped entirely.
    int raised = 0;
    auto events = game->OnEventsGet.Subscribe([&](const std::vector<ResponseEvent>&) { ++raised; });
    game->HandleEvents(x, true, true);
    EXPECT_EQ(raised, 0);

    std::vector<ResponseEvent> y(1);
    y[0].id = "Y";
    y[0].status = 1;
    game->HandleEvents(y, true, false);
    ASSERT_TRUE(RunUntil([&] { return acks == 2; }));
    ASSERT_TRUE(RunUntil([&] { return game->EventsToApply().size() == 1; }));
    EXPECT_EQ(FormValue(RequestsOf("events.complete").back(), "eventsIds"), R"(["X","Y"])");
    // Only the ids that confirmed acknowledgement was made for leave the list.
    EXPECT_EQ(game->EventsToApply(), (std::vector<std::string>{"X"}));
}

TEST_F(GameRequestControllerTest, AppVersionsCompareByNumberedParts) {
    struct Case {
        std::optional<std::string> a;
        std::optional<std::string> b;
        int sign;
        bool error;
    };
    const Case cases[] = {
        {"1.2.3.40", "1.2.3.41", -1, false},
        {"1.2.10.0", "1.2.9.9", 1, false},
        {"1.2.3.40", "1.2.3", 0, true},
        {"1.2.3", "", 0, true},
        {"1.2", "1.2", 0, false},
        {std::nullopt, "1", 0, true},
        {"1.x", "1.2", 0, true},
    };
    for (const auto& c : cases) {
        bool error = false;
        const int result = GameRequestController::CompareAppVersions(c.a, c.b, error);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.value_or("none") << " " << *c.b;
        EXPECT_EQ(error, c.error) << c.a.value_or("none") << " " << *c.b;
    }
}

TEST_F(GameRequestControllerTest, UserMyMergesNewsAndKeepsOfflineEventsThatAreNotComplete) {
    Answers("user.my", R"({"response":{"user":{"level":4,"news":[{"id":7,"viewCount":1}]},
        "events":[{"id":"e1","status":1},{"id":"e2","status":2},{"id":"e3","status":1}]}})");
    bool done = false;
    game->TrySendUserMyRequest([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(player->Level(), 4);
    ASSERT_EQ(game->OfflineEvents().size(), 2u);
    EXPECT_EQ(game->OfflineEvents()[0].id, "e1");
    EXPECT_EQ(game->OfflineEvents()[1].id, "e3");

    Answers("user.my", R"({"response":{"user":{"news":[{"id":7,"viewCount":3,"lastViewStamp":9},
        {"id":8,"viewCount":1}]}}})");
    bool again = false;
    game->TrySendUserMyRequest([&again] { again = true; });
    ASSERT_TRUE(RunUntil([&] { return again; }));
    ASSERT_EQ(game->News().size(), 2u);
    EXPECT_EQ(game->News()[0].viewCount, 3);
    EXPECT_EQ(game->News()[0].lastViewStamp, 9);
    EXPECT_EQ(game->News()[1].id, 8);
}

TEST_F(GameRequestControllerTest, ContinueAfterAFailedAuthorizeRunsTheStoredCompletionOnce) {
    Answers("initV3", R"({"response":{"game":{"apiUrl":")" + Host() +
                          R"(","pid":"","authvars":{"platformId":"12345"}}}})");
    auto init = game->InitProcess();
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    Answers("authorize", R"({"error":{"code":17}})");
    ::net::ConnectivityMonitor::Instance()->ForceState(false);
    int administratorHooks = 0;
    GameRequestController::SetAdministratorHook([&administratorHooks] { ++administratorHooks; });
    int completions = 0;
    game->TrySendAuthorizeRequest([&completions] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return !windows->continueCallbacks.empty(); }));
    EXPECT_EQ(completions, 0);

    ::net::ConnectivityMonitor::Instance()->ForceState(true);
    Answers("authorize", R"({"response":{"user":{"sessionId":5,"type":"aDmIn",
        "version":{"core":"c1","project":"p1"},"geoIp":{"country":"NL"}}}})");
    windows->continueCallbacks.front()();
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RequestsOf("initV3").size(), 1u) << "init had succeeded: not sent again";
    EXPECT_EQ(RequestsOf("authorize").size(), 2u);
    EXPECT_EQ(player->LocalData().SessionId, 5);
    EXPECT_EQ(game->ServerVersion().core, "c1");
    EXPECT_TRUE(IAPTestModeWidget::IsEnabled()) << "an administrator in any letter case";
    EXPECT_EQ(administratorHooks, 1);
    IAPTestModeWidget::SetIsEnabled(false);
}

TEST_F(GameRequestControllerTest, InitTakesOnlyTheFirstRewardAndAPlatformIdFromItsDrop) {
    Answers("initV3", R"({"response":{"game":{"apiUrl":")" + Host() +
                          R"(","staticUrl":"s","pid":"","userId":42,
        "authvars":{"platformId":"p1","locale":"en"}},
        "rewards":[{"id":11,"title":"A"},{"id":12,"title":"B"}]}})");
    Answers("takeRewards", R"({"response":{"drop":[{"id":5},{"id":13,"platformId":"p2"}]}})");
    auto init = game->InitProcess();
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    const auto takes = RequestsOf("takeRewards");
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(QueryValue(takes[0], "ids"), "[11]");
    ASSERT_TRUE(game->AdminRewards.has_value());
    ASSERT_EQ(game->AdminRewards->size(), 1u);
    EXPECT_EQ(game->AdminRewards->front().reward.title, "A");
    EXPECT_EQ(settings->MobileId(), "p2");
    EXPECT_TRUE(player->IsPlatformIdRestored);
    EXPECT_EQ(settings->Id(), 42u);
}

TEST_F(GameRequestControllerTest, ChangedRecordIsUploadedOnceWithinASecond) {
    Answers("sync.setData", R"({"response":{}})");
    sync->TimerSync();
    player->SetAge(30);
    RunFor(1.2);
    ASSERT_TRUE(RunUntil([&] { return !sync->IsDirty(); }));
    RunFor(3);
    const auto uploads = RequestsOf("sync.setData");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].method, "POST");
    EXPECT_NE(FormValue(uploads[0], "game").find("\"syncData\""), std::string::npos);
}

TEST_F(GameRequestControllerTest, FailedUploadKeepsTheRecordDirtyAndTheTimerGoesOn) {
    std::atomic<int> calls{0};
    server.Handle(PathOf("sync.setData"), [&calls](const RecordedRequest&) {
        return ++calls == 1 ? Reply(R"({"error":{"code":17}})") : Reply(R"({"response":{}})");
    });
    sync->TimerSync();
    player->SaveData();
    ASSERT_TRUE(RunUntil([&] { return calls == 1 && !sync->IsUpdating(); }));
    EXPECT_TRUE(sync->IsDirty()) << "the change is not lost";
    ASSERT_TRUE(RunUntil([&] { return !sync->IsDirty(); }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(windows->opened.empty());
}

TEST_F(GameRequestControllerTest, TickDuringAForcedUploadSendsNothing) {
    server.Handle(PathOf("sync.setData"),
                  Reply(R"({"response":{}})").Delay(std::chrono::milliseconds(300)));
    sync->TimerSync();
    player->SaveData();
    sync->ForceSaveData();
    EXPECT_TRUE(sync->IsUpdating());
    RunFor(1.1);
    ASSERT_TRUE(RunUntil([&] { return !sync->IsUpdating(); }));
    RunFor(2);
    EXPECT_EQ(RequestsOf("sync.setData").size(), 1u);
}

TEST_F(GameRequestControllerTest, ForceSyncSendsOnceASecondAndRestartsTheTimer) {
    Answers("user.sync", R"({"response":{},"system":{"time":1800000000000}})");
    TimeUtil::SetServerTimeDifference(1800000000000ULL);
    game->StartSync();
    EXPECT_EQ(game->AutoSyncTime(), 60) << "no client settings: the default period";
    ASSERT_TRUE(RunUntil([&] { return game->IsSyncTimerRunning(); }));
    int done = 0;
    game->ForceSync([&done] { ++done; });
    EXPECT_EQ(done, 1) << "an answer less than a second old only runs the callback";
    EXPECT_EQ(RequestsOf("user.sync").size(), 1u);
    RunFor(61);
    ASSERT_TRUE(RunUntil([&] { return RequestsOf("user.sync").size() == 2; }));
}

}  // namespace
}  // namespace kestrune
