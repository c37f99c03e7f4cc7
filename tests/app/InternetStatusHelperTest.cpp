/*
 * Checks the two ways of waiting for the internet: a task that ends in a frame's update, and a
 * callback polled on a half-second timer. The fixture starts a connectivity monitor and forces it
 * offline, so each test begins without internet and changes the state through ForceState. Frames
 * are stepped by hand, which lets a test say when a wait may end.
 */
#include "app/InternetStatusHelper.h"

#include "core/juggler/Juggler.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/GameObject.h"
#include "platform/net/ConnectivityMonitor.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

class InternetStatusHelperTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        // A port nobody probes within the test: the forced state decides.
        monitor = &net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0});
        monitor->ForceState(false);
    }
    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        EngineTest::TearDown();
    }

    net::ConnectivityMonitor* monitor = nullptr;
    InternetStatusHelper helper{nullptr};
};

TEST_F(InternetStatusHelperTest, WhenAvailableAsyncCompletesInTheFirstFrameAfterTheInternetReturns) {
    auto task = helper.WhenAvailableAsync();
    RunFrames(5);
    EXPECT_FALSE(task.IsCompleted());

    monitor->ForceState(true);
    EXPECT_FALSE(task.IsCompleted()) << "completes in a frame's update, not inside the change";
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(InternetStatusHelperTest, WhenAvailableAsyncWhileOnlineCompletesAtOnce) {
    monitor->ForceState(true);
    EXPECT_TRUE(helper.WhenAvailableAsync().IsCompleted());
}

TEST_F(InternetStatusHelperTest, TheDebugNetworkSwitchDoesNotHoldTheWaitBack) {
    vornhald::utils::InternetChecker::ToggleDebugInternetConnection();
    monitor->ForceState(true);
    // Proves the debug switch is in force; otherwise the next check would pass without showing
    // that the wait ignores it.
    ASSERT_FALSE(vornhald::utils::InternetChecker::IsConnectionAvailable());
    EXPECT_TRUE(helper.WhenAvailableAsync().IsCompleted());
}

TEST_F(InternetStatusHelperTest, WithoutAMonitorTheInternetCountsAsUnavailable) {
    // TearDown stops the monitor again, so Stop has to bear a second call. The fixture's pointer
    // must not be used past this point.
    net::ConnectivityMonitor::Stop();
    auto task = helper.WhenAvailableAsync();
    RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(InternetStatusHelperTest, WhenAvailableChecksEveryHalfSecondEvenWhenOnline) {
    monitor->ForceState(true);
    int calls = 0;
    helper.WhenAvailable([&] { ++calls; });
    RunFor(0.4);
    EXPECT_EQ(calls, 0) << "not at once";
    // 0.6 s in total, past the first check at 0.5 s.
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    monitor->ForceState(false);
    helper.WhenAvailable([&] { ++calls; });
    RunFor(2.0);
    EXPECT_EQ(calls, 1);
    monitor->ForceState(true);
    // A little over one 0.5 s interval, so a check falls inside it wherever the timer stands.
    RunFor(0.55);
    EXPECT_EQ(calls, 2);
    RunFor(2.0);
    EXPECT_EQ(calls, 2) << "called once";
}

}  // namespace
}  // namespace kestrune
