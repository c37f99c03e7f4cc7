/*
 * Implements the fixture that gives each test its own server and registered player. Its helpers
 * send requests through the one client, and Stored() reads the record that ExpectRefused compares
 * before and after a call.
 */
#include "GameMethodTest.h"

namespace kestrune::devserver::testing {

GameMethodTest::GameMethodTest(testsupport::DevServerProcess::Options options)
    : server(std::move(options)) {}

void GameMethodTest::SetUp() { client.Register(); }

json::Value GameMethodTest::Stored() {
    const auto my = client.Call("user.my", {{"pid", client.platformId}});
    // A fatal assertion needs a void function, so a failure is recorded and the test goes on with
    // a null value; Ok does the same.
    EXPECT_EQ(my.ErrorCode(), 0) << my.body;
    return my.ErrorCode() == 0 ? my.Response().at("user") : json::Value();
}

json::Value GameMethodTest::Ok(const std::string& method, DevServerClient::Pairs args) {
    const auto answer = client.Call(method, std::move(args));
    EXPECT_EQ(answer.ErrorCode(), 0) << method << ": " << answer.body;
    if (answer.ErrorCode() != 0 || !answer.envelope.is_object()) return json::Value();
    return answer.Response();
}

void GameMethodTest::ExpectRefused(const std::vector<Refusal>& refusals) {
    for (const auto& refusal : refusals) {
        std::string trace = refusal.method;
        for (const auto& [name, value] : refusal.args) trace += " " + name + "=" + value;
        // Names the request in any failure below, those inside Stored() included.
        SCOPED_TRACE(trace);
        const json::Value before = Stored();
        const auto answer = client.Call(refusal.method, refusal.args);
        EXPECT_EQ(answer.ErrorCode(), refusal.code) << answer.body;
        EXPECT_EQ(Stored(), before);
    }
}

void GameMethodTest::ExpectStamp(const json::Value& stamp, std::int64_t offset) {
    ASSERT_TRUE(stamp.is_number_integer()) << stamp.dump();
    EXPECT_GE(stamp.get<std::int64_t>(), kNow + offset);
    // The 120 seconds leave room for a slow test: with offset 0, kNow + 119 still passes.
    EXPECT_LT(stamp.get<std::int64_t>(), kNow + offset + 120);
}

void GameMethodTest::Pass(std::int64_t seconds) {
    Ok("user.timehack", {{"time", std::to_string(seconds)}});
}

}  // namespace kestrune::devserver::testing
