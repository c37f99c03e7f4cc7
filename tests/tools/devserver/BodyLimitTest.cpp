#include "DevServer.h"
#include "DevServerClient.h"
#include "TlsConnection.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace kestrune::devserver::testing {
namespace {

using namespace std::chrono_literals;
using testsupport::DevServerProcess;

constexpr std::size_t kLimit = DevServer::MaxBodySize;
constexpr auto kAnswerLimit = 20s;
const DevServerClient::Pairs kUpload = {{"game", R"({"syncData":{"Note":"kept"}})"}};

std::string Chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

// A local record upload ("sync.setData") sent over a raw connection, its body arriving one way
// or another; then whether the server kept the record.
class BodyLimitTest : public ::testing::Test {
protected:
    void SetUp() override { client.Register(); }

    std::string Head(const std::string& headers, const std::string& method = "POST") const {
        return method + " " + client.Target("sync.setData", {}, kUpload) +
               " HTTP/1.1\r\nHost: " + server.host() +
               "\r\nContent-Type: application/x-www-form-urlencoded\r\n" + headers + "\r\n";
    }

    bool Kept() const {
        const auto got = client.Call("sync.getData");
        EXPECT_EQ(got.ErrorCode(), 0) << got.body;
        return got.Response()["game"].contains("syncData");
    }

    DevServerProcess server;
    DevServerClient client{server};
    const std::string body = DevServerClient::FormBody(kUpload);
};

TEST_F(BodyLimitTest, RefusesABodyOverTheLimitWhileItIsStillComing) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    const std::string mebibyte(kMebibyte, 'a');
    struct Case {
        const char* name;
        std::string head;
        // Sent after the head, `times` over: all of it going out means the server read on past
        // the limit (or would have had to buffer far more than a socket holds).
        std::string piece;
        std::size_t times;
    };
    const std::vector<Case> cases = {
        {"declared length over the limit",
         Head("Content-Length: " + std::to_string(kLimit + 1) + "\r\n"),
         std::string(kLimit + 1, 'a'), 1},
        {"chunks past the limit (and no last chunk)", Head("Transfer-Encoding: chunked\r\n"),
         Chunk(mebibyte), kLimit / kMebibyte + 64},
        {"declared length past any number", Head("Content-Length: 99999999999999999999999\r\n"), "",
         0},
        // Only POST bodies are read here, under the limit.
        {"chunks with another method", Head("Transfer-Encoding: chunked\r\n", "PUT"),
         Chunk(mebibyte), kLimit / kMebibyte + 64},
        {"100-continue with a declared length over the limit",
         Head("Content-Length: " + std::to_string(kLimit + 1) + "\r\nExpect: 100-continue\r\n"), "",
         0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        client.Register();
        TlsConnection connection(server.port(), server.caFile());
        ASSERT_TRUE(connection.Send(row.head));
        std::size_t sent = 0;
        while (sent < row.times && connection.Send(row.piece)) ++sent;
        if (row.times > 0) {
            EXPECT_LT(sent, row.times) << "the server read on past the limit";
        }
        // The answer comes, and the connection ends with it: the rest of the body is not read.
        EXPECT_TRUE(connection.WaitForClose(kAnswerLimit));
        EXPECT_EQ(connection.FinalStatus(), 413) << connection.received().substr(0, 200);
        EXPECT_EQ(connection.received().find("100 Continue"), std::string::npos);
        EXPECT_FALSE(Kept());
    }

    // Each refusal is in the request log, with nothing done for the method.
    int refused = 0;
    for (const auto& entry : server.LogEntries()) {
        if (entry["status"] != 413) continue;
        ++refused;
        EXPECT_EQ(entry["outcome"], "refused");
        EXPECT_FALSE(entry.contains("method"));
    }
    EXPECT_EQ(refused, static_cast<int>(cases.size()));
    EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
}

TEST_F(BodyLimitTest, TakesABodyWithinTheLimitEveryWayItArrives) {
    struct Case {
        const char* name;
        std::string headers;
        std::string sent;
        bool expectContinue;
    };
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::vector<Case> cases = {
        {"declared length", length, body, false},
        {"chunks", "Transfer-Encoding: chunked\r\n",
         Chunk(body.substr(0, 10)) + Chunk(body.substr(10)) + "0\r\n\r\n", false},
        {"100-continue", length + "Expect: 100-continue\r\n", body, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        client.Register();
        TlsConnection connection(server.port(), server.caFile());
        ASSERT_TRUE(connection.Send(Head(row.headers + "Connection: close\r\n")));
        if (row.expectContinue) {
            ASSERT_TRUE(connection.WaitFor("\r\n\r\n", kAnswerLimit));
            EXPECT_TRUE(connection.received().starts_with("HTTP/1.1 100 Continue\r\n"))
                << connection.received();
        }
        EXPECT_TRUE(connection.Send(row.sent));
        EXPECT_TRUE(connection.WaitForClose(kAnswerLimit));
        EXPECT_EQ(connection.FinalStatus(), 200) << connection.received();
        EXPECT_TRUE(Kept());
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
