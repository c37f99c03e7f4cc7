/*
 * Checks when the ping controller asks the server for its time and which clock it reports before
 * and after an answer. A test scripts the reply to "ping" with Answers, fetches the shared
 * controller through Instance(), and then drives frames with RunFor or RunUntil. Pings() counts
 * what the server received, so silence can be asserted as well as traffic. SetUp forces the
 * connection state to online, and the offline test overrides that before it calls Initialize.
 */
#include "server/game/PingController.h"

#include "core/utils/TimeUtil.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/core/ServerClientTest.h"

#include <gtest/gtest.h>

#include <string>

namespace vornhald::server::testing {
namespace {

using kestrune::PingController;
using testsupport::Reply;

class PingControllerTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        controller->Init();
        // The controller is reached through a class-wide Instance(), so a time learned in one test
        // would otherwise still be known in the next.
        PingController::ResetInstances();
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
    }

    void TearDown() override {
        // Teardown undoes SetUp in reverse: the pingers go first, while the monitor and the base
        // fixture's client still exist.
        PingController::ResetInstances();
        ::net::ConnectivityMonitor::Stop();
        ServerClientTest::TearDown();
    }

    std::size_t Pings() const {
        std::size_t count = 0;
        // The server may record other methods too, so the list is filtered by name instead of
        // taking its size.
        for (const auto& method : MethodsReceived()) count += method == "ping" ? 1 : 0;
        return count;
    }

    // Frames until the server has seen `count` pings, then a few more for the answer.
    bool PingsReach(std::size_t count) {
        // Uses >= so that the wait still ends if more than one ping arrives between two checks.
        return RunUntil([&] { return Pings() >= count; });
    }
};

TEST_F(PingControllerTest, IdlePingerHasNoServerTimeAndGivesTheDeviceTime) {
    auto& pinger = PingController::Instance();
    EXPECT_FALSE(pinger.IsInitialized());
    EXPECT_EQ(pinger.ApproximateServerTimeMs(), 0u);
    EXPECT_EQ(pinger.ApproximateServerTimeSec(), 0u);
    EXPECT_EQ(pinger.LastRequestStamp(), 0u);
    const auto device = static_cast<std::uint64_t>(utils::TimeUtil::GetTimestamp());
    const auto stamp = pinger.GetTimeStamp(false);
    // Without a server time the stamp is device seconds scaled to milliseconds, so the last three
    // digits are zero.
    EXPECT_EQ(stamp % 1000, 0u);
    // The device clock is read twice, and the tolerance covers a second ticking over between the
    // reads.
    EXPECT_NEAR(static_cast<double>(stamp / 1000), static_cast<double>(device), 2.0);
    RunFor(60);
    EXPECT_EQ(Pings(), 0u) << "an idle pinger sends nothing";
}

TEST_F(PingControllerTest, LearnsTheServerTimeAndThenStopsPinging) {
    Answers("ping", R"({"response":{},"system":{"host":"h","pid":1,"time":1700000123456}})");
    auto& pinger = PingController::Instance();
    pinger.Initialize();
    pinger.Initialize();
    // Waits for the stored time, not for the ping count, because the server sees the ping before
    // its answer has been handled.
    ASSERT_TRUE(RunUntil([&] { return pinger.LastReceivedServerTime() != 0; }));

    EXPECT_EQ(Pings(), 1u) << "a second Initialize starts no second routine";
    EXPECT_EQ(pinger.ApproximateServerTimeMs(), 1700000123456u);
    EXPECT_EQ(pinger.ApproximateServerTimeSec(), 1700000123u);
    // The flag selects seconds: 1700000123456 ms becomes 1700000123, with the 456 ms cut off.
    EXPECT_EQ(pinger.GetTimeStamp(true), 1700000123u);
    EXPECT_EQ(pinger.GetTimeStamp(false), 1700000123456u);
    EXPECT_EQ(pinger.LastRequestStamp(), 0u);

    RunFor(95);
    EXPECT_EQ(Pings(), 1u) << "the routine wakes but a known server time needs no ping";
    // The approximate time is the value last received. It does not move forward with the frames
    // that just ran.
    EXPECT_EQ(pinger.ApproximateServerTimeMs(), 1700000123456u);
}

TEST_F(PingControllerTest, OfflinePingerWaitsAndAFailedPingIsRetriedEveryPeriod) {
    ::net::ConnectivityMonitor::Instance()->ForceState(false);
    // The error is scripted while still offline, so the first ping after reconnecting already
    // fails and a second one is due.
    Answers("ping", R"({"error":{"code":17,"message":"no"}})");
    auto& pinger = PingController::Instance();
    pinger.Initialize();
    RunFor(65);
    EXPECT_EQ(Pings(), 0u);

    ::net::ConnectivityMonitor::Instance()->ForceState(true);
    RunFor(30);
    ASSERT_TRUE(PingsReach(1));
    RunFor(30);
    ASSERT_TRUE(PingsReach(2));
    EXPECT_EQ(pinger.ApproximateServerTimeMs(), 0u) << "an error's default block is ignored";
}

TEST_F(PingControllerTest, DisposedPingerIsReplacedByANewIdleOne) {
    Answers("ping", R"({"response":{},"system":{"time":5000}})");
    auto& first = PingController::Instance();
    first.Initialize();
    first.Dispose();
    EXPECT_FALSE(first.IsInitialized());
    // Instance() has to be called again after Dispose, since the old reference keeps pointing at
    // the disposed pinger.
    auto& second = PingController::Instance();
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(second.IsInitialized());
    RunFor(65);
    EXPECT_LE(Pings(), 1u) << "the disposed pinger's routine stopped";
}

}  // namespace
}  // namespace vornhald::server::testing
