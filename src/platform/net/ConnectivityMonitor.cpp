/*
 * Keeps one shared monitor that the frame loop polls, and turns TCP probes into a reachability
 * state. Each Poll either waits for the next due time, or starts a probe if none is running and
 * checks it for an answer or a timeout. Probe results and forced states both go through
 * NotifyIfChanged, so listeners hear only real changes in availability.
 */
#include "platform/net/ConnectivityMonitor.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"
#include "platform/net/TcpProbe.h"

#include <stdexcept>
#include <utility>

namespace net {
namespace {

struct Shared {
    std::unique_ptr<ConnectivityMonitor> monitor;
    engine::PlayerLoop::Handle hook = 0;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

}  // namespace

ConnectivityMonitor::ConnectivityMonitor(ConnectivitySettings settings)
    : settings_(std::move(settings)) {}

ConnectivityMonitor::~ConnectivityMonitor() = default;

ConnectivityMonitor& ConnectivityMonitor::Start(ConnectivitySettings settings) {
    // Checked before Stop, so refused settings leave a running monitor in place.
    if (settings.host.empty())
        throw std::invalid_argument("ConnectivityMonitor needs a host to probe");
    Stop();
    auto& shared = TheShared();
    shared.monitor = std::make_unique<ConnectivityMonitor>(std::move(settings));
    // The hook captures no pointer and looks the monitor up each time, so it does nothing when
    // none exists.
    shared.hook = engine::PlayerLoop::Add(engine::LoopPhase::PreUpdate, [] {
        if (auto* monitor = Instance()) monitor->Poll();
    });
    return *shared.monitor;
}

void ConnectivityMonitor::Stop() {
    auto& shared = TheShared();
    // Zero marks that no hook is registered, which makes repeated Stop calls harmless.
    if (shared.hook != 0) engine::PlayerLoop::Remove(shared.hook);
    shared.hook = 0;
    shared.monitor.reset();
}

ConnectivityMonitor* ConnectivityMonitor::Instance() { return TheShared().monitor.get(); }

Connectivity ConnectivityMonitor::State() const {
    if (forced_) return *forced_ ? Connectivity::Reachable : Connectivity::Unreachable;
    return probed_;
}

void ConnectivityMonitor::ForceState(std::optional<bool> available) {
    const bool before = IsInternetAvailable();
    forced_ = available;
    NotifyIfChanged(before);
}

int ConnectivityMonitor::AddChangeListener(ChangeListener listener) {
    const int handle = nextListener_++;
    listeners_.emplace(handle, std::move(listener));
    return handle;
}

void ConnectivityMonitor::RemoveChangeListener(int handle) { listeners_.erase(handle); }

void ConnectivityMonitor::NotifyIfChanged(bool before) {
    const bool now = IsInternetAvailable();
    // Going from Unknown to Unreachable tells nobody, since both count as unavailable.
    if (now == before) return;
    // A copy: a listener may remove itself or others while being told.
    const auto listeners = listeners_;
    for (const auto& [handle, listener] : listeners) {
        // Skips a listener that an earlier one removed during this round.
        if (listeners_.contains(handle)) listener(now);
    }
}

void ConnectivityMonitor::Poll() {
    const double now = engine::Time::realtimeSinceStartup();
    if (!probe_) {
        // nextProbeAt_ is empty until a probe has ended, so the first Poll probes at once.
        if (nextProbeAt_ && now < *nextProbeAt_) return;
        BeginProbe(now);
    }
    // Asked before the timeout check, so an answer found on a late frame still counts.
    if (const auto answer = probe_->Poll()) {
        EndProbe(*answer, now);
        return;
    }
    if (now - probeStartedAt_ >= settings_.timeout) EndProbe(false, now);
}

void ConnectivityMonitor::BeginProbe(double now) {
    probe_ = std::make_unique<TcpProbe>(settings_.host, settings_.port);
    probeStartedAt_ = now;
}

void ConnectivityMonitor::EndProbe(bool reachable, double now) {
    const bool before = IsInternetAvailable();
    probe_.reset();
    probed_ = reachable ? Connectivity::Reachable : Connectivity::Unreachable;
    // Counted from the end: a probe ending at 13.0 with interval 5.0 is followed at 18.0 or later.
    nextProbeAt_ = now + settings_.interval;
    NotifyIfChanged(before);
}

}  // namespace net
