/*
 * Follows one request from sending to the caller's result: how it is written on the wire, how
 * redirects, timeouts and failures are handled, and in which order the listeners hear of it. The
 * order is fixed: request log, then system block or error callback, then the caller's handler.
 * Failures of different origin arrive as one RequestError type and leave one "[Network]" line in
 * the error log. Time runs in frames, so the timeout tests set the length of a frame themselves.
 */
#include "server/core/RequestSendProcess.h"

#include "ServerClientTest.h"
#include "core/logging/Syslog.h"
#include "server/core/AuthData.h"
#include "server/core/RequestErrorCode.h"
#include "server/core/logger/IRequestLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::server::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testsupport::Reply;

class RequestSendProcessTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        // Initialized from the start, so the priority rule that applies before Init plays no part
        // here.
        controller->Init();
    }

    // The "[Network]" error lines written so far.
    std::vector<std::string> NetworkErrorLines() const {
        // The lines pile up during a test, so a test with several failures compares the count
        // before and after.
        std::vector<std::string> lines;
        for (const auto& line : LinesOf(engine::LogType::Error)) {
            if (line.find("[Network]") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(RequestSendProcessTest, RequestWithoutFormFieldsIsAGetAndWithThemAChunkedPost) {
    Answers("user.my", R"({"response":{"value":1}})");
    Answers("stat.send", R"({"response":{"value":2}})");

    EXPECT_TRUE(Await(TestRequest::Send("user.my", {{"charId", "a b"}})).isSuccess);
    auto post = std::make_shared<TestRequest>("stat.send");
    // One form field is enough to turn the request from a GET into a POST.
    post->AddWWWArgument("data", "x y&z");
    EXPECT_TRUE(Await(post->PerformSend(nullptr, 10, false)).isSuccess);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query.at(1), (std::pair<std::string, std::string>{"charId", "a b"}));
    EXPECT_EQ(requests[1].method, "POST");
    // Space and ampersand are percent-encoded; a bare & would start a new field in a form body.
    EXPECT_EQ(requests[1].body, "data=x%20y%26z");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].Header("Transfer-Encoding"), "chunked");
}

TEST_F(RequestSendProcessTest, SuccessDeliversTheAnswerAfterTheSystemBlockAndRecordsTheRequest) {
    Answers("user.my", R"({"response":{"value":7},)"
                       R"("system":{"host":"h1","pid":5,"time":1700000000123,"generation":2.5}})");
    std::vector<std::string> order;
    auto subscription = controller->OnSystemGet.Subscribe([&](const Response::SystemData& s) {
        order.push_back("system " + std::to_string(s.time));
    });
    auto process = TestRequest::Send("user.my");
    process->Handle([&](const RequestResult<Answer>&) { order.push_back("caller"); });

    const auto result = Await(process);

    ASSERT_TRUE(result.isSuccess);
    EXPECT_EQ(result.data->value, 7);
    EXPECT_FALSE(result.error);
    // The system block comes first, so a caller can rely on its values having been published when
    // its own result arrives.
    EXPECT_EQ(order, (std::vector<std::string>{"system 1700000000123", "caller"}));
    const auto& info = RequestController::LastSendRequestInfo();
    // Host, process id and generation are taken from the answer's system block, the method from
    // the request.
    EXPECT_EQ(info.web, "h1");
    EXPECT_EQ(info.pid, 5u);
    EXPECT_EQ(info.method, "user.my");
    EXPECT_FLOAT_EQ(info.generation, 2.5f);
    EXPECT_GE(info.duration, 0.0f);
    EXPECT_EQ(info.duration, process->RequestDuration());
}

TEST_F(RequestSendProcessTest, RedirectsAreFollowedAtOnceAndEachCountsAsARequest) {
    // Redirected twice: once to a process id, then to the same place again; the error block
    // beside a redirect is ignored.
    std::atomic<int> calls = 0;
    const std::string host = Host();
    // Serves the address without a process id. Its redirect leads to the address with 42 in the
    // path, which is handled below.
    server.Handle(PathOf("user.my"), [&, host](const testsupport::RecordedRequest&) {
        ++calls;
        return Reply(R"({"redirect":{"host":")" + host + R"(","pid":"42"},"error":{"code":6}})");
    });
    server.Handle("/ravelmoor-ot/42/user.my", [&, host](const testsupport::RecordedRequest&) {
        // The counter is shared by both handlers: call 1 is the redirect above, call 2 redirects
        // to the same address again, and call 3 gets the answer.
        if (++calls == 2) {
            return Reply(R"({"redirect":{"host":")" + host + R"(","pid":"42"}})");
        }
        return Reply(R"({"response":{"value":3}})");
    });
    int numberChanges = 0;
    auto subscription =
        logger::IRequestLogger::RequestNumberChanged().Subscribe([&](int) { ++numberChanges; });
    std::vector<std::string> serverErrors;

    const auto result = Await(TestRequest::Send(
        "user.my", {}, 10, false, [&](const std::string& code) { serverErrors.push_back(code); }));

    ASSERT_TRUE(result.isSuccess);
    EXPECT_EQ(result.data->value, 3);
    EXPECT_EQ(calls, 3);
    // Each hop takes a request number of its own, so two redirects and the answer make three
    // changes.
    EXPECT_EQ(numberChanges, 3);
    EXPECT_TRUE(serverErrors.empty());
    // The process id from the redirect stays in the auth data after the request is finished.
    EXPECT_EQ(controller->AuthData().pid, "42");
    EXPECT_TRUE(NetworkErrorLines().empty());
}

TEST_F(RequestSendProcessTest, EndlessRedirectsEndAsANetworkError) {
    const std::string host = Host();
    // The redirect names the host it came from and an empty process id, so each hop leads back to
    // the same address.
    Answers("user.my", R"({"redirect":{"host":")" + host + R"(","pid":""}})");

    const auto result = Await(TestRequest::Send("user.my"));

    ASSERT_FALSE(result.isSuccess);
    EXPECT_EQ(result.error->Code(), RequestErrorCode::NETWORK_ERROR_CODE);
    EXPECT_THAT(result.error->Message(),
                HasSubstr("handled network error Redirect limit exceeded"));
    // The first request is not a redirect and is counted on top of the limit.
    EXPECT_EQ(server.requests().size(), 1u + RequestSendCore::MAX_REDIRECTS);
}

TEST_F(RequestSendProcessTest, EveryFailureBecomesOneKindOfErrorWithOneNetworkLogLine) {
    // One kind of failure and the exact error it has to become. isInternal is true for the
    // unreadable answer and false for HTTP and server errors.
    struct Case {
        const char* method;
        Reply reply;
        const char* code;
        bool isInternal;
        const char* type;
        const char* title;
        // {} stands for the process information.
        const char* message;
        // Null: not compared.
        const char* stack;
    };
    // The numeric code 6 becomes the text "6", and the stack entries are joined with a line break
    // after each one. An error block with code 0 and no message still counts as a failure.
    const Case cases[] = {
        {"fail.http", Reply(500, "oops"), "HttpError", false, "client", "HTTP error",
         "Request {} handled http error HTTP/1.1 500 Internal Server Error", ""},
        {"fail.parse", Reply("not json"), "ParseError", true, "client", "Parse response error",
         "Can't parse request {} response: not json", nullptr},
        {"fail.server",
         Reply(
             R"({"error":{"code":6,"type":"x","meta":"y","message":"Session","stack":["a","b"]}})"),
         "6", false, "server", "Server error", "Session", "a\nb\n"},
        {"fail.empty", Reply(R"({"error":{"code":0,"message":""}})"), "0", false, "server",
         "Server error", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        server.Handle(PathOf(c.method), c.reply);
        const auto errorLinesBefore = NetworkErrorLines().size();
        std::vector<std::string> events;
        auto process = TestRequest::Send(c.method, {}, 10, false, [&](const std::string& code) {
            events.push_back("onServerError " + code);
        });
        process->Handle([&](const RequestResult<Answer>&) { events.push_back("caller"); });

        const auto result = Await(process);

        ASSERT_FALSE(result.isSuccess);
        ASSERT_TRUE(result.error);
        const RequestError& error = *result.error;
        // The error callback runs for HTTP and parse failures too, not just for errors the server
        // reports, and it runs ahead of the caller's handler.
        EXPECT_EQ(events,
                  (std::vector<std::string>{"onServerError " + std::string(c.code), "caller"}));
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_EQ(error.IsInternal(), c.isInternal);
        EXPECT_EQ(error.Type(), c.type);
        EXPECT_EQ(error.Title(), c.title);
        // The pattern comes from the table and is unknown at compile time, which is why
        // fmt::runtime is needed. Patterns without {} simply leave the argument unused.
        EXPECT_EQ(error.Message(), fmt::format(fmt::runtime(c.message), process->Info()));
        if (c.stack) {
            EXPECT_EQ(error.Stack(), c.stack);
        }
        EXPECT_FALSE(result.system.IsPresent());
        // The method is recorded for failed requests as well; the host stays empty because no
        // system block came with the answer.
        EXPECT_EQ(RequestController::LastSendRequestInfo().method, c.method);
        EXPECT_EQ(RequestController::LastSendRequestInfo().web, "");
        const auto lines = NetworkErrorLines();
        ASSERT_EQ(lines.size(), errorLinesBefore + 1);
        EXPECT_THAT(lines.back(),
                    HasSubstr("[Network] Request (" + std::to_string(process->RequestNumber()) +
                              "): " + process->Info() + " received error: " + error.ToString()));
    }
}

TEST_F(RequestSendProcessTest, UnreachableServerIsANetworkError) {
    // Stopped before sending, so there is no HTTP status at all and the failure is a network
    // error, not an HTTP error.
    server.Stop();
    const auto process = TestRequest::Send("user.my");
    const auto result = Await(process);

    ASSERT_FALSE(result.isSuccess);
    EXPECT_EQ(result.error->Code(), "NetworkError");
    EXPECT_EQ(result.error->Title(), "Network error");
    EXPECT_FALSE(result.error->IsInternal());
    EXPECT_THAT(result.error->Message(),
                StartsWith("Request " + process->Info() + " handled network error "));
    EXPECT_EQ(NetworkErrorLines().size(), 1u);
}

TEST_F(RequestSendProcessTest, StalledTransferTimesOutOneSecondAfterTheRequestTimeout) {
    SetStep(0.25f);
    server.Handle(PathOf("user.my"),
                  Reply(R"({"response":{"value":1}})").Delay(std::chrono::seconds(5)));
    std::vector<std::string> serverErrors;
    int results = 0;
    // The timeout is 1 second, but the process gives up one second later, at 2 seconds. The
    // message still names the 1 second that was asked for.
    auto process = TestRequest::Send(
        "user.my", {}, 1, false, [&](const std::string& code) { serverErrors.push_back(code); });
    std::optional<RequestResult<Answer>> result;
    process->Handle([&](const RequestResult<Answer>& r) {
        ++results;
        result = r;
    });

    // 2 seconds of game time: 8 frames of 0.25 s.
    RunFrames(7);
    EXPECT_EQ(results, 0);
    RunFrames(1);
    ASSERT_EQ(results, 1);

    EXPECT_EQ(serverErrors, (std::vector<std::string>{"RequestTimeout"}));
    EXPECT_EQ(result->error->Code(), "RequestTimeout");
    EXPECT_TRUE(result->error->IsInternal());
    EXPECT_EQ(result->error->Title(), "Request timeout");
    EXPECT_EQ(result->error->Message(),
              "Request " + process->Info() + " takes more than 1 seconds.");
    // The transfer was let go: nothing more arrives.
    RunFor(3.0);
    EXPECT_EQ(results, 1);
}

TEST_F(RequestSendProcessTest, WithoutATimeOutTheProcessWaitsForTheTransfer) {
    // With frames of 5 seconds, even a short timeout would have run out at the first step. A
    // timeout of 0 means no limit, so the answer that comes after 300 milliseconds still succeeds.
    SetStep(5.0f);
    server.Handle(PathOf("user.my"),
                  Reply(R"({"response":{"value":4}})").Delay(std::chrono::milliseconds(300)));
    const auto result = Await(TestRequest::Send("user.my", {}, 0));
    ASSERT_TRUE(result.isSuccess);
    EXPECT_EQ(result.data->value, 4);
}

TEST_F(RequestSendProcessTest, RequestLogLinesComeBeforeTheResultAndHideTheSignature) {
    server.Handle(PathOf("plain.log"), Reply(500, "oops"));
    server.Handle(PathOf("detail.log"), Reply(500, "oops"));
    struct Case {
        const char* method;
        bool includeLogDetails;
        const char* detail;
    };
    // Without details the log shows "[error]" in place of the answer's body; with details it shows
    // the body "oops" and the request's arguments.
    for (const Case c : {Case{"plain.log", false, "[error]"}, Case{"detail.log", true, "[oops]"}}) {
        SCOPED_TRACE(c.method);
        auto request = std::make_shared<TestRequest>(c.method, true, c.includeLogDetails);
        request->AddWWWArgument("doc", "d");
        // The request log is shared and keeps growing, so only the part behind this mark belongs
        // to the request.
        const std::size_t logBefore = debugging::Syslog::RequestsLog().size();
        auto process = request->PerformSend(nullptr, 10, false);
        std::string logAtCallback;
        process->Handle([&](const RequestResult<Answer>&) {
            // Copied inside the handler, which proves that the lines were written before the
            // result was delivered.
            logAtCallback = debugging::Syslog::RequestsLog().substr(logBefore);
        });
        Await(process);

        const std::string id = "[" + std::to_string(process->Id()) + "] ";
        EXPECT_THAT(logAtCallback, StartsWith(id));
        EXPECT_THAT(logAtCallback, HasSubstr("[POST] [https://" + Host()));
        EXPECT_THAT(logAtCallback, HasSubstr("&sig=***"));
        EXPECT_THAT(logAtCallback, HasSubstr("[POST] " + std::string(c.detail) + "\n"));
        EXPECT_EQ(logAtCallback.find(R"({"wwwArgs")") != std::string::npos, c.includeLogDetails);
        // The signing key must not turn up in either form of the log, with details or without.
        EXPECT_EQ(logAtCallback.find(kTestKey), std::string::npos);
    }
}

TEST_F(RequestSendProcessTest, AbortedProcessCallsNobodyAndFreesTheProcessor) {
    server.Handle(PathOf("slow"), Reply(R"({})").Delay(std::chrono::seconds(5)));
    Answers("next", R"({"response":{"value":9}})");
    int calls = 0;
    // No timeout and an answer that takes 5 seconds, so within this test it is the Abort that ends
    // the request.
    auto slow = TestRequest::Send("slow", {}, 0, false, [&](const std::string&) { ++calls; });
    slow->Handle([&](const RequestResult<Answer>&) { ++calls; });
    auto next = TestRequest::Send("next");
    int aborted = 0;
    auto subscription = slow->OnAborted().Subscribe([&](IRequestProcess*) { ++aborted; });
    // Gives the slow request time to start; "next" has to wait behind it.
    RunFrames(2);

    slow->Abort();

    // The aborted event is raised during Abort itself, since no frame has run in between.
    EXPECT_EQ(aborted, 1);
    const auto result = Await(next);
    EXPECT_TRUE(result.isSuccess);
    RunFrames(5);
    // Both the error callback and the result handler would have counted here. An aborted request
    // reports through OnAborted alone.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vornhald::server::testing
