/*
 * Checks the queue between sending a request and its transfer: one request at a time, in sending
 * order, with exceptions for priority, fatal errors, withheld, cleared and aborted requests. The
 * tests send through TestRequest, which finds the current controller by itself, and run frames
 * until the local server has recorded what they expect. The order of arrival at the server is the
 * main evidence. Init matters, because it changes how priority is treated.
 */
#include "server/core/RequestController.h"

#include "ServerClientTest.h"
#include "server/core/AuthData.h"
#include "server/core/requests/LogRequest.h"
#include "server/core/requests/PingRequest.h"
#include "support/LogSwitch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace vornhald::server::testing {
namespace {

using ::testing::ElementsAre;
using testsupport::Reply;

class RequestControllerTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        // Every method answers, one request at a time being checked.
        for (const char* method : {"a", "b", "c", "d", "battle.create", "log", "ping"}) {
            // Counts itself in on entry and out before replying, with a pause between, so that two
            // overlapping requests would push maxInFlight to 2. The counters are atomic because
            // they may be touched from outside the test's thread.
            server.Handle(PathOf(method), [this](const testsupport::RecordedRequest&) {
                const int now = ++inFlight;
                maxInFlight = std::max(maxInFlight.load(), now);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                --inFlight;
                return Reply(R"({"response":{"value":1}})");
            });
        }
    }

    // Runs until the server has seen `count` requests and nothing is in flight any more.
    void RunUntilServed(std::size_t count) {
        EXPECT_TRUE(RunUntil([&] { return server.requests().size() >= count; }));
        // The server records a request before its answer is back, so a few more frames let the
        // last answer reach the client.
        RunFrames(3);
    }

    std::atomic<int> inFlight = 0;
    std::atomic<int> maxInFlight = 0;
};

TEST_F(RequestControllerTest, OneRequestIsInFlightAndTheOthersFollowInSendingOrder) {
    controller->Init();
    std::vector<std::string> results;
    for (const char* method : {"a", "b", "c"}) {
        // The method is captured by value because the loop variable is gone when the callback
        // runs; the results outlive it and are captured by reference.
        TestRequest::Send(method)->Handle(
            [&, method](const RequestResult<Answer>&) { results.push_back(method); });
    }
    // The first starts at once.
    EXPECT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
    EXPECT_TRUE(RunUntil([&] { return results.size() == 3; }));

    EXPECT_THAT(MethodsReceived(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(results, ElementsAre("a", "b", "c"));
    EXPECT_EQ(maxInFlight, 1);
}

TEST_F(RequestControllerTest, HighPriorityGoesFirstOnlyBeforeInit) {
    struct Case {
        bool initialized;
        std::vector<std::string> order;
    };
    // All three requests have high priority. Before Init "a" is already under way when "c" is put
    // ahead of the waiting "b", giving a, c, b. After Init the flag has no effect and the sending
    // order stays.
    for (const Case& c : {Case{false, {"a", "c", "b"}}, Case{true, {"a", "b", "c"}}}) {
        SCOPED_TRACE(c.initialized);
        controller = std::make_unique<TestController>(Host());
        if (c.initialized) controller->Init();
        // The server's record covers both rounds, so each round compares only what came after this
        // mark.
        const auto before = server.requests().size();
        TestRequest::Send("a", {}, 10, true);
        TestRequest::Send("b", {}, 10, true);
        TestRequest::Send("c", {}, 10, true);
        RunUntilServed(before + 3);
        const auto methods = MethodsReceived();
        EXPECT_EQ(std::vector<std::string>(methods.begin() + before, methods.end()), c.order);
    }
}

TEST_F(RequestControllerTest, RequestSentFromAResultCallbackWaitsBehindTheQueue) {
    controller->Init();
    // "d" is sent while the result of "a" is being delivered. "b" is waiting by then and keeps its
    // turn, giving a, b, d.
    TestRequest::Send("a")->Handle([](const RequestResult<Answer>&) { TestRequest::Send("d"); });
    TestRequest::Send("b");
    RunUntilServed(3);
    EXPECT_THAT(MethodsReceived(), ElementsAre("a", "b", "d"));
}

TEST_F(RequestControllerTest, FatalErrorStopsEveryRequestButTheRemoteLog) {
    controller->Init();
    // In these tests code 4 is fatal; code 6 in the send process tests is an ordinary server
    // error.
    server.Handle(PathOf("fatal"), Reply(R"({"error":{"code":4}})"));
    std::vector<int> fatalCodes;
    auto subscription = RequestController::OnGetFatalError().Subscribe(
        [&](int code) { fatalCodes.push_back(code); });

    auto fatal = TestRequest::Send("fatal");
    // Queued before the error arrived: still sent.
    TestRequest::Send("a");
    Await(fatal);
    RunUntilServed(2);
    EXPECT_TRUE(RequestController::IsExistsFatalError());
    EXPECT_THAT(fatalCodes, ElementsAre(4));

    int callbacks = 0;
    // A refused request still returns a process, so the caller can attach a handler, but neither
    // that handler nor the error callback is called. The process stays neither in progress nor
    // done, so waiting for its result would not end.
    auto refused =
        TestRequest::Send("battle.create", {}, 10, false, [&](const std::string&) { ++callbacks; });
    refused->Handle([&](const RequestResult<Answer>&) { ++callbacks; });
    auto ping = requests::PingRequest::Send(nullptr);
    // The remote log is the exception and still gets its answer, so the fatal error itself can be
    // reported.
    auto log = requests::LogRequest::Send("ravelmoor", "error", R"({"m":1})", nullptr);
    ASSERT_TRUE(log);
    EXPECT_TRUE(Await(log).isSuccess);
    RunFrames(5);

    EXPECT_THAT(MethodsReceived(), ElementsAre("fatal", "a", "log"));
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(refused->IsInProgress());
    EXPECT_FALSE(refused->IsDone());
    EXPECT_THAT(LinesOf(engine::LogType::Warning),
                ::testing::Contains(::testing::HasSubstr(
                                        "Request=battle.create aborted by fatal error with code 4"))
                    .Times(testsupport::FacadeLines(1)));
    EXPECT_THAT(LinesOf(engine::LogType::Warning),
                ::testing::Contains(::testing::HasSubstr("Request=ping aborted"))
                    .Times(testsupport::FacadeLines(1)));
    const auto logged = server.requests().back();
    EXPECT_EQ(logged.method, "POST");
    // The document travels in the form, while index and type go into the query.
    EXPECT_EQ(logged.form, (testsupport::RecordedRequest::Pairs{{"doc", R"({"m":1})"}}));
    EXPECT_EQ(logged.query.at(1), (std::pair<std::string, std::string>{"index", "ravelmoor"}));
    EXPECT_EQ(logged.query.at(2), (std::pair<std::string, std::string>{"type", "error"}));
}

TEST_F(RequestControllerTest, WithheldRequestIsNeitherQueuedNorSent) {
    controller->Init();
    controller->withhold = true;
    int callbacks = 0;
    TestRequest::Send("a")->Handle([&](const RequestResult<Answer>&) { ++callbacks; });
    RunFrames(10);
    EXPECT_TRUE(server.requests().empty());
    // The request did reach the controller's send step, which held it back; it was not lost
    // earlier.
    EXPECT_EQ(controller->performSendCalls, 1);

    // Nothing holds the processor: the next request starts at once.
    controller->withhold = false;
    EXPECT_TRUE(Await(TestRequest::Send("b")).isSuccess);
    EXPECT_THAT(MethodsReceived(), ElementsAre("b"));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(RequestControllerTest, ClearedOrAbortedWaitingRequestsAreNeverSent) {
    controller->Init();
    int callbacks = 0;
    const auto count = [&](const RequestResult<Answer>&) { ++callbacks; };
    TestRequest::Send("a");
    TestRequest::Send("b")->Handle(count);
    auto aborted = TestRequest::Send("c");
    aborted->Handle(count);
    // "b" and "c" leave the queue in different ways, "c" by its own Abort and "b" by ClearQueue.
    // "a" is already under way and is not affected.
    aborted->Abort();
    controller->ClearQueue();
    // Shows that the queue goes on working after it was cleared.
    TestRequest::Send("d");
    RunUntilServed(2);
    RunFrames(5);
    EXPECT_THAT(MethodsReceived(), ElementsAre("a", "d"));
    EXPECT_EQ(callbacks, 0);
}

// A 503 carries no system block, yet the event is raised once, with a block that reports itself as
// not present. Subscribers have to check IsPresent before using its values.
TEST_F(RequestControllerTest, FailedRequestRaisesAnAllDefaultSystemBlock) {
    controller->Init();
    server.Handle(PathOf("down"), Reply(503));
    std::vector<bool> present;
    auto subscription = controller->OnSystemGet.Subscribe(
        [&](const Response::SystemData& system) { present.push_back(system.IsPresent()); });
    Await(TestRequest::Send("down"));
    EXPECT_THAT(present, ElementsAre(false));
}

TEST_F(RequestControllerTest, InitRunsThePerformStepThenMarksTheControllerInitialized) {
    bool initializedAtCallback = false;
    // The callback runs inside Init, since no frame passes before the check, and by then the
    // controller already counts as initialized.
    controller->Init([&] { initializedAtCallback = controller->IsInitialized(); });
    EXPECT_TRUE(initializedAtCallback);
}

TEST_F(RequestControllerTest, WithoutAControllerNothingIsSent) {
    EXPECT_EQ(RequestController::Instance(), controller.get());
    controller->Dispose();
    EXPECT_EQ(RequestController::Instance(), nullptr);
    // Send returns null here, not a process that fails, so code that chains Handle onto it must be
    // sure that a controller exists.
    EXPECT_EQ(TestRequest::Send("a"), nullptr);
    RunFrames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RequestControllerTest, StaticUrlGetsTheSchemeAndTheDefaultHost) {
    struct Case {
        const char* staticUrl;
        const char* partial;
        const char* url;
    };
    // An empty static URL falls back to the default host and path, a URL without a scheme gets
    // https, and one that has a scheme keeps it. The slash is added even before an empty partial
    // path.
    const Case cases[] = {
        {"", "x", "https://static.vornhald.invalid/ravelmoor/x"},
        {"cdn.test/game", "pic.png", "https://cdn.test/game/pic.png"},
        {"https://cdn.test", "", "https://cdn.test/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staticUrl);
        controller->AuthData().staticUrl = c.staticUrl;
        EXPECT_EQ(controller->GetFullStaticUrl(c.partial), c.url);
    }
}

TEST_F(RequestControllerTest, RedirectChangesTheHostOnlyWhenSomethingDiffers) {
    auto& auth = controller->AuthData();
    int changes = 0;
    auto subscription = auth.OnHostChanged.Subscribe([&] { ++changes; });
    // Same host and an empty process id change nothing, so the call returns false and raises no
    // event. With "9" the id differs, which is enough for both.
    EXPECT_FALSE(auth.Redirect(std::string(), Host()));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(auth.Redirect(std::string("9"), Host()));
    EXPECT_EQ(auth.pid, "9");
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace vornhald::server::testing
