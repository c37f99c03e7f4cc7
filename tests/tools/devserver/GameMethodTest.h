#pragma once

#include "DevServerClient.h"

#include "platform/json/Value.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kestrune::devserver::testing {

// A registered player on a fresh server, with the stored record at hand and the check that a
// refused request leaves it as it was.
class GameMethodTest : public ::testing::Test {
protected:
    static constexpr int kRefused = 5;
    static constexpr int kUnreadable = 4;
    static constexpr std::int64_t kDay = 86'400;
    // The server's start time in seconds.
    static constexpr std::int64_t kNow = testsupport::DevServerProcess::kStartTime / 1000;

    struct Refusal {
        const char* method;
        DevServerClient::Pairs args;
        int code = kRefused;
    };

    explicit GameMethodTest(testsupport::DevServerProcess::Options options = {});
    void SetUp() override;

    // The player's stored record, as "user.my" answers it.
    json::Value Stored();
    // The answer's "response"; fails the test on an error.
    json::Value Ok(const std::string& method, DevServerClient::Pairs args = {});
    // Each request is refused with its code and changes nothing stored.
    void ExpectRefused(const std::vector<Refusal>& refusals);
    // A server stamp taken `offset` seconds after the start: the clock also runs while the test
    // does, so it may lie a little later.
    static void ExpectStamp(const json::Value& stamp, std::int64_t offset = 0);
    // Moves the server clock on.
    void Pass(std::int64_t seconds);
    std::string FirstCard() const { return std::to_string(client.userId) + "-1"; }

    testsupport::DevServerProcess server;
    DevServerClient client{server};
};

}  // namespace kestrune::devserver::testing
