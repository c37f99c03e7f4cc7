/*
 * Checks the class-wide table that connects request error handlers and the request timeout to
 * whichever controller is installed. Install returns a handle that owns the routing, and the table
 * follows that handle's lifetime. Handlers look the routing up when an error arrives, so the tests
 * vary the order of fetching a handler, installing, releasing and calling.
 */
#include "server/requests/GameRequestRouting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kestrune {
namespace {

class GameRequestRoutingTest : public ::testing::Test {
protected:
    // The table is static, so an entry left by one test would be seen by the next.
    void TearDown() override { GameRequestRouting::Reset(); }
};

TEST_F(GameRequestRoutingTest, WithoutAControllerErrorsAreIgnoredAndTheTimeOutIsTen) {
    EXPECT_NO_THROW(GameRequestRouting::GetOnServerErrorAction()("6"));
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 10);
}

TEST_F(GameRequestRoutingTest, HandlersReachTheControllerInstalledWhenTheErrorArrives) {
    std::vector<std::string> routed;
    // Fetched before anything is installed, to show that the handler holds no routing of its own.
    const auto handler = GameRequestRouting::GetOnServerErrorAction();
    // The returned handle must be kept in a variable. Dropping it would end the routing at once.
    const auto routing = GameRequestRouting::Install(
        [&](const std::string& code) { routed.push_back(code); }, [] { return 25; });

    handler("HttpError");
    // This handler swallows the code, which is why "6" is missing from the expected list.
    GameRequestRouting::IgnoreError()("6");

    EXPECT_EQ(routed, std::vector<std::string>{"HttpError"});
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 25);
}

// The table holds the routing weakly: what the handlers point at goes with its owner's handle,
// and no owner has to take the routing back from the class-wide table (which may itself be gone
// when the owner goes late in the process's exit).
TEST_F(GameRequestRoutingTest, TheRoutingLastsAsLongAsItsHandle) {
    int calls = 0;
    auto routing =
        GameRequestRouting::Install([&](const std::string&) { ++calls; }, [] { return 25; });
    const auto handler = GameRequestRouting::GetOnServerErrorAction();

    routing.reset();
    handler("6");

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), GameRequestRouting::DEFAULT_REQUEST_TIMEOUT);
}

TEST_F(GameRequestRoutingTest, AnEarlierHandleGoingLeavesTheLaterRoutingInPlace) {
    std::vector<std::string> routed;
    auto first = GameRequestRouting::Install(
        [&](const std::string& code) { routed.push_back("first " + code); }, [] { return 5; });
    const auto second = GameRequestRouting::Install(
        [&](const std::string& code) { routed.push_back("second " + code); }, [] { return 7; });

    // Releasing the first handle must not clear the entry, which by now belongs to the second.
    first.reset();
    GameRequestRouting::GetOnServerErrorAction()("6");

    EXPECT_EQ(routed, std::vector<std::string>{"second 6"});
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 7);
}

TEST_F(GameRequestRoutingTest, AHandlerMayReplaceTheRoutingWhileItRuns) {
    std::shared_ptr<const void> replacement;
    std::vector<std::string> routed;
    // The handle sits in a shared holder that the callback captures by value, so the callback can
    // release the routing that owns it. Holder and callback keep each other alive until that reset
    // breaks the cycle.
    auto routing = std::make_shared<std::shared_ptr<const void>>();
    *routing = GameRequestRouting::Install(
        [&, routing](const std::string& code) {
            routed.push_back(code);
            // Drops the routing that is running and installs another.
            routing->reset();
            // Runs after the reset and still uses captured variables, so the caller must keep the
            // running routing alive until the callback returns. A null error action is accepted
            // here.
            replacement = GameRequestRouting::Install(nullptr, [] { return 3; });
        },
        nullptr);
    const std::weak_ptr<const void> running = *routing;

    GameRequestRouting::GetOnServerErrorAction()("HttpError");

    EXPECT_EQ(routed, std::vector<std::string>{"HttpError"});
    // Once the call is over nothing may hold the old routing, or its captures would outlive their
    // owner.
    EXPECT_TRUE(running.expired());
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 3);
}

}  // namespace
}  // namespace kestrune
