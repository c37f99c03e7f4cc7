/*
 * Makes the development server spoil chosen answers and checks what the client does with each kind
 * of failure. Faults are set per request method, a request is sent, and the tests look at the
 * error code its handler hears, the windows opened and whether the next request still leaves the
 * device. The first suite runs one scenario over a table of faults on "user.my"; the later tests
 * cover the fatal error, the time-out, the failed upload and a cut start-up. Faults are cleared
 * before the follow-up request, so that its fate depends on the client alone.
 */
#include "GameServerFixture.h"

#include "server/core/RequestErrorCode.h"
#include "server/requests/UserMyRequest.h"
#include "server/requests/UserSyncRequest.h"
#include "server/responses/ResponseUserMy.h"
#include "server/responses/UserSyncResponse.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// How a faulty answer of "user.my" (after a sound start-up) must end.
struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* fault;
    // The error code the request's own handler hears.
    const char* code;
    // The windows opened, in order.
    std::vector<std::string> windows;
    // Whether later requests still leave the device.
    bool requestsAllowed;
};

class GameServerFaultTest : public GameServerFixture,
                            public ::testing::WithParamInterface<FaultCase> {};

TEST_P(GameServerFaultTest, FaultyAnswerEndsAsItsKindSaysAndNothingLocalIsLost) {
    const FaultCase& c = GetParam();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(windows->opened.empty());
    // A change made on the client alone, there to show below that the faulty answer does not
    // overwrite it.
    player->SetAge(41);

    server->SetFaults({{"user.my", c.fault}});
    std::vector<std::string> codes;
    const auto before = Count("user.my");
    auto process = ::kestrune::UserMyRequest::Send(settings->PlayerId());
    ASSERT_NE(process, nullptr);
    bool called = false;
    process->Handle([&](const vornhald::server::RequestResult<ResponseUserMy>& result) {
        called = true;
        if (result.error) codes.push_back(result.error->Code());
    });
    // Waits for the handler and for the server's count, as either can come first.
    ASSERT_TRUE(RunUntil([&] { return called && Count("user.my") > before; }))
        << "no hang: the failure arrives";
    // Windows may open after the handler was called; the pause lets them do so before the list is
    // compared.
    RunForReal(0.2);

    ASSERT_FALSE(codes.empty());
    // The first code heard is the one compared. The assertion before it also catches a faulty
    // answer that was taken for a success.
    EXPECT_EQ(codes.front(), c.code);
    EXPECT_EQ(windows->opened, c.windows);
    EXPECT_EQ(controller->AllowRequests(), c.requestsAllowed);
    EXPECT_EQ(player->LocalData().Age, 41) << "the local change stays";

    // What happens to the next request.
    server->SetFaults({});
    // Counts requests of every method, so that no other request can slip out unnoticed while they
    // are withheld.
    const auto sent = Methods().size();
    bool synced = false;
    controller->Sync([&synced] { synced = true; });
    if (c.requestsAllowed) {
        EXPECT_TRUE(RunUntil([&] { return synced; }));
    } else {
        // That something does not happen can be shown just by waiting: a whole second of frames
        // passes with no callback and no request.
        RunForReal(1.0);
        EXPECT_FALSE(synced) << "a withheld request is never answered";
        EXPECT_EQ(Methods().size(), sent) << "nothing leaves the device";
    }
}

// The HTTP status and the session error stop later requests; the other four let them through. A
// server code reaches the handler as its number in text, so "code:6" is heard as "6", while
// transport and parse failures have names of their own.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameServerFaultTest,
    ::testing::Values(FaultCase{"HttpStatus", "http:503", "HttpError", {"serverDeath"}, false},
                      FaultCase{"CutAnswer", "cut", "NetworkError", {"disconnection"}, true},
                      FaultCase{"MalformedJson", "malformed", "ParseError", {}, true},
                      FaultCase{"WrongFieldTypes", "types", "ParseError", {}, true},
                      FaultCase{"SessionError", "code:6", "6", {"sessionError"}, false},
                      FaultCase{"OtherServerCode", "code:17", "17", {}, true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

using GameServerFatalTest = GameServerFixture;

// After the fatal error no game request leaves the device again: the server-death window ends
// the session in view of the player, and a request tried later finds it standing.
TEST_F(GameServerFatalTest, FatalErrorStopsEveryGameRequestBehindTheServerDeathWindow) {
    ASSERT_TRUE(RunStartUp());
    server->SetFaults({{"user.sync", "code:4"}});
    bool synced = false;
    controller->Sync([&synced] { synced = true; });
    // The callback comes although the answer is an error, so it marks the end of the request and
    // not its success.
    ASSERT_TRUE(RunUntil([&] { return synced; }));
    EXPECT_TRUE(vornhald::server::RequestController::IsExistsFatalError());
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"serverDeath"}));
    EXPECT_FALSE(controller->AllowRequests());

    server->SetFaults({});
    const auto sent = Methods().size();
    bool again = false;
    controller->Sync([&again] { again = true; });
    RunForReal(1.0);
    EXPECT_FALSE(again);
    EXPECT_EQ(Methods().size(), sent);
    // The second entry comes from the withheld request: it is stopped before sending and opens the
    // window again.
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"serverDeath", "serverDeath"}));
}

TEST_F(GameServerFatalTest, TimeOutOpensNothingAndTheNextRequestGoesOut) {
    ASSERT_TRUE(RunStartUp());
    server->SetFaults({{"user.sync", "delay:4000"}});
    // Stays empty until the handler runs, so a time-out that does not arrive fails the comparison
    // as well.
    std::string code;
    auto process = ::kestrune::UserSyncRequest::Send();
    ASSERT_NE(process, nullptr);
    process->Handle([&](const vornhald::server::RequestResult<UserSyncResponse>& result) {
        code = result.error ? result.error->Code() : "ok";
    });
    // The frame-loop time-out counts game time: let it pass quickly while the server waits.
    SetStep(0.5f);
    // Each frame counts half a second, so 2 * (timeout + 2) frames pass timeout + 2 seconds of
    // game time. A time-out of 10 would take 24 frames, or 12 seconds, two more than needed.
    const int timeout = GameRequestController::GetRequestTimeout();
    RunFrames(2 * (timeout + 2));
    // Back to the usual step before the next request, which would otherwise use up its own
    // time-out just as fast.
    SetStep(1.0f / 60.0f);
    EXPECT_EQ(code, vornhald::server::RequestErrorCode::TIME_OUT_ERROR_CODE);
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_TRUE(controller->AllowRequests());

    server->SetFaults({});
    bool synced = false;
    controller->Sync([&synced] { synced = true; });
    EXPECT_TRUE(RunUntil([&] { return synced; }));
}

TEST_F(GameServerFatalTest, FailedUploadKeepsTheRecordDirtyUntilItGoesUp) {
    ASSERT_TRUE(RunStartUp());
    server->SetFaults({{"sync.setData", "http:500"}});
    sync->TimerSync();
    player->SetAge(52);
    // Both conditions are needed: the upload has reached the server, and the client has finished
    // with its failed answer. Only then does the dirty mark say anything about the failure.
    ASSERT_TRUE(RunUntil([&] { return Count("sync.setData") >= 1 && !sync->IsUpdating(); }));
    EXPECT_TRUE(sync->IsDirty());
    EXPECT_TRUE(windows->opened.empty()) << "upload failures open no window";
    EXPECT_TRUE(controller->AllowRequests());

    server->SetFaults({});
    // Nothing is called here to start the upload again; the client repeats it by itself while
    // frames run.
    ASSERT_TRUE(RunUntil([&] { return !sync->IsDirty(); }));
    std::optional<LocalData> stored;
    // Reads the record back from the server, since a clean mark on the client does not prove what
    // was stored.
    controller->SyncGetDataRequest(
        [&](const SyncGetDataResponse& answer) { stored = answer.game.syncData; });
    ASSERT_TRUE(RunUntil([&] { return stored.has_value(); }));
    EXPECT_EQ(stored->Age, 52);
}

TEST_F(GameServerFatalTest, DisconnectionDuringStartUpIsRetriedByContinue) {
    server->SetFaults({{"initV3", "cut"}});
    auto init = controller->InitProcess();
    // The window's Continue callback is the sign that the client noticed the cut. The start-up
    // step is still open then and waits for the player.
    ASSERT_TRUE(RunUntil([&] { return !windows->continueCallbacks.empty(); }));
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"disconnection"}));

    server->SetFaults({});
    windows->continueCallbacks.front()();
    ASSERT_TRUE(Await(init)) << "Continue sends initV3 again and completes the start-up step";
    // The cut request was counted too: one that failed and one sent by Continue.
    EXPECT_EQ(Count("initV3"), 2u);
}

}  // namespace
}  // namespace kestrune::integration
