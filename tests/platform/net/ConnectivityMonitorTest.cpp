#include "platform/net/ConnectivityMonitor.h"

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <stdexcept>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A TCP socket on 127.0.0.1 with an ephemeral port; listening or merely bound (so that a
// connect to its port is refused).
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening, int backlog = 16) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (listening) ::listen(fd_, backlog);
    }
    ~LoopbackSocket() { Close(); }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

class ConnectivityMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(clock_); }
    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        engine::PlayerLoop::Clear();
        engine::Time::Reset(nullptr);
    }

    static net::ConnectivitySettings Loopback(std::uint16_t port, std::string host = "127.0.0.1") {
        net::ConnectivitySettings settings;
        settings.host = std::move(host);
        settings.port = port;
        settings.interval = 5.0;
        settings.timeout = 2.0;
        return settings;
    }

    // Loopback sockets answer within microseconds, but the answer still comes from the kernel
    // and the resolver thread: wait for it in short, bounded steps. The manual clock does not
    // move meanwhile, so no interval or timeout can pass.
    static bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static bool PollUntilKnown(net::ConnectivityMonitor& monitor) {
        return PollUntil([&] { monitor.Poll(); },
                         [&] { return monitor.State() != net::Connectivity::Unknown; });
    }

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
};

TEST_F(ConnectivityMonitorTest, ProbeAnswersWhetherTheEndpointAcceptsConnections) {
    struct Case {
        const char* name;
        bool listening;
        const char* host;
        net::Connectivity expected;
    };
    const std::vector<Case> cases = {
        {"listening socket", true, "127.0.0.1", net::Connectivity::Reachable},
        {"closed port", false, "127.0.0.1", net::Connectivity::Unreachable},
        // A name goes through the resolver thread; refused on every address it resolves to.
        {"closed port by name", false, "localhost", net::Connectivity::Unreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackSocket endpoint(c.listening);
        net::ConnectivityMonitor monitor(Loopback(endpoint.port(), c.host));
        EXPECT_EQ(monitor.State(), net::Connectivity::Unknown);
        EXPECT_FALSE(monitor.IsInternetAvailable());

        ASSERT_TRUE(PollUntilKnown(monitor));
        EXPECT_EQ(monitor.State(), c.expected);
        EXPECT_EQ(monitor.IsInternetAvailable(), c.expected == net::Connectivity::Reachable);
    }
}

TEST_F(ConnectivityMonitorTest, ProbesAgainOnlyAfterTheInterval) {
    auto endpoint = std::make_unique<LoopbackSocket>(true);
    net::ConnectivityMonitor monitor(Loopback(endpoint->port()));
    ASSERT_TRUE(PollUntilKnown(monitor));
    ASSERT_TRUE(monitor.IsInternetAvailable());

    endpoint->Close();
    clock_->Advance(4.9);
    for (int i = 0; i < 20; ++i) monitor.Poll();
    EXPECT_TRUE(monitor.IsInternetAvailable()) << "probed again before the interval passed";

    clock_->Advance(0.2);
    EXPECT_TRUE(PollUntil([&] { monitor.Poll(); },
                          [&] { return monitor.State() == net::Connectivity::Unreachable; }));
}

TEST_F(ConnectivityMonitorTest, UnansweredProbeTimesOutAsUnreachable) {
    // With an accept queue that is already full the kernel drops further connection requests,
    // so the probe's connect stays pending.
    LoopbackSocket endpoint(true, 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(endpoint.port());
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        fillers.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    net::ConnectivityMonitor monitor(Loopback(endpoint.port()));
    for (int i = 0; i < 20; ++i) monitor.Poll();
    const bool pending = monitor.State() == net::Connectivity::Unknown;
    for (int fd : fillers) ::close(fd);
    if (!pending) GTEST_SKIP() << "the kernel answered a connect to a full accept queue";

    clock_->Advance(2.0);
    monitor.Poll();
    EXPECT_EQ(monitor.State(), net::Connectivity::Unreachable);
}

TEST_F(ConnectivityMonitorTest, ForcedStateWinsUntilCleared) {
    LoopbackSocket endpoint(true);
    net::ConnectivityMonitor monitor(Loopback(endpoint.port()));
    ASSERT_TRUE(PollUntilKnown(monitor));

    monitor.ForceState(false);
    monitor.Poll();
    EXPECT_EQ(monitor.State(), net::Connectivity::Unreachable);
    EXPECT_FALSE(monitor.IsInternetAvailable());

    monitor.ForceState(true);
    EXPECT_TRUE(monitor.IsInternetAvailable());

    monitor.ForceState(std::nullopt);
    EXPECT_EQ(monitor.State(), net::Connectivity::Reachable);
}

TEST_F(ConnectivityMonitorTest, ListenersHearEachChangeOfAvailabilityOnce) {
    LoopbackSocket endpoint(true);
    net::ConnectivityMonitor monitor(Loopback(endpoint.port()));
    std::vector<bool> heard;
    const int handle = monitor.AddChangeListener([&](bool available) { heard.push_back(available); });

    ASSERT_TRUE(PollUntilKnown(monitor));
    monitor.ForceState(true);  // no change: already reachable
    monitor.ForceState(false);
    monitor.ForceState(false);
    monitor.ForceState(std::nullopt);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));

    monitor.RemoveChangeListener(handle);
    monitor.ForceState(false);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ConnectivityMonitorTest, SharedMonitorIsPolledByTheFrameLoop) {
    EXPECT_EQ(net::ConnectivityMonitor::Instance(), nullptr);
    LoopbackSocket endpoint(true);
    auto& monitor = net::ConnectivityMonitor::Start(Loopback(endpoint.port()));
    EXPECT_EQ(net::ConnectivityMonitor::Instance(), &monitor);

    EXPECT_TRUE(PollUntil([] { engine::PlayerLoop::Run(engine::LoopPhase::PreUpdate); },
                          [&] { return monitor.IsInternetAvailable(); }));

    net::ConnectivityMonitor::Stop();
    EXPECT_EQ(net::ConnectivityMonitor::Instance(), nullptr);
    engine::PlayerLoop::Run(engine::LoopPhase::PreUpdate);  // the hook is gone with it
}

TEST_F(ConnectivityMonitorTest, SharedMonitorRefusesSettingsWithoutAHost) {
    EXPECT_THROW(net::ConnectivityMonitor::Start({}), std::invalid_argument);
    EXPECT_EQ(net::ConnectivityMonitor::Instance(), nullptr);
}

}  // namespace
