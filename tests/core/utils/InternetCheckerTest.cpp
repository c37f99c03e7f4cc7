/*
 * Checks that the connection answer follows the connectivity monitor and that a debug switch can
 * force it to false.
 */
#include "core/utils/InternetChecker.h"

#include "platform/net/ConnectivityMonitor.h"

#include <gtest/gtest.h>

#include <optional>

namespace vornhald::utils {
namespace {

class InternetCheckerTest : public ::testing::Test {
protected:
    // Stops the monitor after each test, because the first test depends on none running.
    void TearDown() override { net::ConnectivityMonitor::Stop(); }
};

TEST_F(InternetCheckerTest, NoConnectivityCheckMeansNoConnection) {
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
}

TEST_F(InternetCheckerTest, AnswersTheConnectivityCheckUnlessTheDebugSwitchIsOff) {
    auto& monitor = net::ConnectivityMonitor::Start({.host = "127.0.0.1", .port = 9});
    struct Case {
        std::optional<bool> monitorSays;
        bool expected;
    };
    const Case cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        // Sets the answer directly, so no network is needed; a state still unknown (nullopt)
        // counts as no connection.
        monitor.ForceState(c.monitorSays);
        EXPECT_EQ(InternetChecker::IsConnectionAvailable(), c.expected);
    }

    InternetChecker::ToggleDebugInternetConnection();
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable()) << "the simulated loss is ignored";
    // The second toggle also leaves the switch as the test found it.
    InternetChecker::ToggleDebugInternetConnection();
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());
}

}  // namespace
}  // namespace vornhald::utils
