/*
 * Plays short client flows against the development server and checks both ends: the client's
 * records and the methods in the server's log. Most tests begin with RunStartUp and then wait with
 * RunUntil, since answers arrive while frames run. Expected counts cover everything the server has
 * logged in the test, start-up included. The analytics and ping tests use state that outlives a
 * single test, so they reset it before and after.
 */
#include "GameServerFixture.h"

#include "app/analytics/VornhaldAnalytics.h"
#include "content/library/LibrarySource.h"
#include "server/game/PingController.h"
#include "server/responses/EventsCompleteResponse.h"
#include "server/responses/ResponseUserMy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

using GameServerFlowTest = GameServerFixture;

TEST_F(GameServerFlowTest, NewPlayerRegistersAndIsKeptAcrossAServerRestart) {
    ASSERT_TRUE(RunStartUp());
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_EQ(Count("initV3"), 1u);
    EXPECT_EQ(Count("authorize"), 0u) << "a new player is not authorized in its first run";
    EXPECT_EQ(Count("takeRewards"), 1u) << "the new player's reward is taken";
    ASSERT_TRUE(controller->AdminRewards.has_value());
    EXPECT_EQ(controller->AdminRewards->size(), 1u);
    // Both ids are copied, because MakeClient below replaces the settings object they come from.
    const std::string platformId = settings->MobileId();
    const auto userId = settings->Id();
    EXPECT_FALSE(platformId.empty());
    EXPECT_GT(player->LocalData().RegisterStamp, 0);
    EXPECT_EQ(player->Level(), 2) << "the level the waiting welcome level-up announces";
    EXPECT_FALSE(controller->OfflineEvents().empty()) << "the welcome event waits";

    // Restarting without arguments keeps the stored players, which the second start-up relies on:
    // it is authorized and gets the same ids back.
    server->Restart();
    MakeClient();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Count("authorize"), 1u) << "a known player is authorized";
    EXPECT_EQ(settings->MobileId(), platformId);
    EXPECT_EQ(settings->Id(), userId);
    EXPECT_GT(player->LocalData().SessionId, 1) << "the authorize answer's session";
    EXPECT_EQ(controller->ServerVersion().core, "devserver-1");
    EXPECT_TRUE(windows->opened.empty());
}

TEST_F(GameServerFlowTest, EventsAreConfirmedAndTheSyncBringsNoMore) {
    ASSERT_TRUE(RunStartUp());
    std::vector<std::string> seen;
    // The handler collects ids in seen for the rest of the test, both for the waiting events and
    // for those a sync might bring.
    auto events = controller->OnEventsGet.Subscribe([&](const std::vector<ResponseEvent>& list) {
        for (const auto& event : list) seen.push_back(event.id);
    });
    controller->HandleOfflineDrop();
    // Checked with no frames run in between: HandleOfflineDrop delivers the waiting events before
    // it returns, while their confirmation needs the RunUntil below.
    EXPECT_FALSE(seen.empty());
    ASSERT_TRUE(RunUntil([&] { return controller->EventsToApply().empty(); }));
    EXPECT_EQ(Count("events.complete"), 1u);

    // Emptied so that the later check sees just what the sync delivers.
    seen.clear();
    controller->StartSync();
    // The time is 0 until a sync has been answered, so a positive value marks the first answer.
    ASSERT_TRUE(RunUntil([&] { return controller->LastSyncResponseTime() > 0; }));
    EXPECT_EQ(Count("user.sync"), 1u);
    EXPECT_TRUE(seen.empty()) << "confirmed events do not come back";
    // The server's clock starts at its fixed time and runs on from there.
    EXPECT_GE(controller->LastSyncResponseTime(),
              static_cast<std::int32_t>(testsupport::DevServerProcess::kStartTime / 1000));
    // kStartTime is in milliseconds and the response time in seconds, hence the division by 1000.
    // The bound of 60 leaves a minute for start-up and sync.
    EXPECT_LT(controller->LastSyncResponseTime(),
              static_cast<std::int32_t>(testsupport::DevServerProcess::kStartTime / 1000) + 60);
    EXPECT_TRUE(controller->IsSyncTimerRunning());
}

TEST_F(GameServerFlowTest, LocalRecordIsUploadedOnceAndReadBack) {
    ASSERT_TRUE(RunStartUp());
    sync->TimerSync();
    // Two changes to the local record, which are expected to travel in one upload.
    player->SetAge(33);
    player->AddBattleCount();
    // Waits for both sides: the server can log the request before the client has handled the
    // answer and cleared its dirty mark.
    ASSERT_TRUE(RunUntil([&] { return Count("sync.setData") == 1 && !sync->IsDirty(); }));
    // Keeps the client running so that an unwanted second upload would have time to show in the
    // log.
    RunForReal(2.5);
    EXPECT_EQ(Count("sync.setData"), 1u) << "nothing changed since";

    // Starts empty, so has_value() tells an answer from no answer even if the record holds default
    // values.
    std::optional<LocalData> stored;
    controller->SyncGetDataRequest(
        [&](const SyncGetDataResponse& answer) { stored = answer.game.syncData; });
    ASSERT_TRUE(RunUntil([&] { return stored.has_value(); }));
    EXPECT_EQ(stored->Age, 33);
    EXPECT_EQ(stored->BattleCount, 1);

    // A new run of the client on this device finds the record through the start-up chain.
    MakeClient();
    // RunStartUp loads the stored record because its lastSyncStamp is above 0; the new client's
    // fresh record alone would not hold the age 33.
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(player->LocalData().Age, 33);
}

TEST_F(GameServerFlowTest, AnalyticsGoOutInBatchesOfFive) {
    ASSERT_TRUE(RunStartUp());
    VornhaldAnalytics::ResetShared();
    VornhaldAnalytics sink;
    sink.Configure();
    // Seven events make two sends, a full batch of 5 and a rest of 2.
    for (int i = 0; i < 7; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});
    ASSERT_TRUE(RunUntil(
        [&] { return Count("stat.send") == 2 && VornhaldAnalytics::InProcessBatchCount() == 0; }));
    EXPECT_TRUE(VornhaldAnalytics::PendingLogs().empty());
    VornhaldAnalytics::ResetShared();
}

TEST_F(GameServerFlowTest, LibrarySwitchLoadsTheDocumentOfTheStaticHost) {
    // Copied before start-up, which replaces the shipped library with the server's.
    const std::string shipped = library->CurrentUrl();
    ASSERT_TRUE(RunStartUp());
    EXPECT_NE(library->CurrentUrl(), shipped);
    EXPECT_EQ(library->CurrentSource(), LibrarySource::Server);
    EXPECT_TRUE(library->CurrentIsActual());
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    bool staticServed = false;
    for (const auto& entry : server->LogEntries()) {
        // The defaults let entries without a path or status pass through the loop as non-matches.
        if (entry.value("path", "").starts_with("/static/") && entry.value("status", 0) == 200)
            staticServed = true;
    }
    EXPECT_TRUE(staticServed);
}

TEST_F(GameServerFlowTest, PingControllerLearnsTheServerClock) {
    // The instance is shared by the whole process, so a server time learned earlier would end the
    // wait below at once.
    PingController::ResetInstances();
    auto& pinger = PingController::Instance();
    pinger.Initialize();
    // The time stays 0 until the first ping is answered. No start-up is run, as the ping needs no
    // signed-in player.
    ASSERT_TRUE(RunUntil([&] { return pinger.LastReceivedServerTime() != 0; }));
    EXPECT_GE(pinger.ApproximateServerTimeMs(),
              static_cast<std::uint64_t>(testsupport::DevServerProcess::kStartTime));
    EXPECT_EQ(Count("ping"), 1u);
    PingController::ResetInstances();
}

}  // namespace
}  // namespace kestrune::integration
