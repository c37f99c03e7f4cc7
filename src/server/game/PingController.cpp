/*
 * Keeps one pinger in a process-wide slot and runs its ping loop as a Juggler routine. Initialize
 * subscribes to the request controller's system blocks and then starts the loop; the pings ignore
 * their own answers, because the server time comes in through OnSystemGet. The time getters read
 * what that handler stored, in milliseconds. Dispose moves the pinger out of the slot, so the next
 * Instance call makes a fresh one.
 */
#include "server/game/PingController.h"

#include "core/juggler/Juggler.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/core/RequestController.h"
#include "server/core/requests/PingRequest.h"

#include <vector>

namespace kestrune {
namespace {

std::unique_ptr<PingController>& Slot() {
    static std::unique_ptr<PingController> instance;
    return instance;
}

// Disposed pingers stay alive (a caller may still hold one) until the process ends or a test
// resets the pingers.
std::vector<std::unique_ptr<PingController>>& Retired() {
    static std::vector<std::unique_ptr<PingController>> retired;
    return retired;
}

// A negative device time becomes 0, since the cast to unsigned would turn it into a huge number.
std::uint64_t DeviceSeconds() {
    const auto now = vornhald::utils::TimeUtil::GetTimestamp();
    return now > 0 ? static_cast<std::uint64_t>(now) : 0;
}

}  // namespace

PingController& PingController::Instance() {
    auto& slot = Slot();
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!slot) slot.reset(new PingController());
    return *slot;
}

PingController::PingController() = default;

// References obtained from Instance dangle after this.
void PingController::ResetInstances() {
    Slot().reset();
    Retired().clear();
}

// Deregisters without asking _addedOnUpdateHandler, which Dispose sets back to false.
PingController::~PingController() {
    StopPingRoutine();
    vornhald::Juggler::RemoveUpdateHandler(this);
}

void PingController::StopPingRoutine() {
    if (_pingRoutine.IsRunning()) vornhald::Juggler::StopRoutine(_pingRoutine);
    _pingRoutine = {};
}

void PingController::Initialize() {
    if (_isInitialized) return;
    // Set before the routine starts, because its loop ends as soon as it finds the flag false.
    _isInitialized = true;
    InitServerTime();
    if (auto* controller = vornhald::server::RequestController::Instance()) {
        _systemGet = controller->OnSystemGet.Subscribe(
            [this](const vornhald::server::Response::SystemData& system) { OnSystemGet(system); });
    }
    _pingRoutine = vornhald::Juggler::StartRoutine(PingRoutine());
}

void PingController::InitServerTime() {
    _approximateServerTime = 0;
    _lastServerTimeSyncTimestamp = 0;
    _clientDelta = 0;
    _lastReceivedServerTime = 0;
}

void PingController::OnSystemGet(const vornhald::server::Response::SystemData& system) {
    // A zero time must not overwrite a good one: 0 stands for "no server time yet" in the getters.
    if (system.time == 0) return;
    _lastServerTimeSyncTimestamp = DeviceSeconds();
    _clientDelta = 0;
    _lastReceivedServerTime = system.time;
    if (!_addedOnUpdateHandler) {
        vornhald::Juggler::AddUpdateHandler(this);
        _addedOnUpdateHandler = true;
    }
}

std::uint64_t PingController::ApproximateServerTimeMs() {
    if (_lastReceivedServerTime == 0) return 0;
    // Milliseconds plus a delta in seconds: 5500 with a delta of 0 gives 5500, which the seconds
    // getter cuts to 5.
    _approximateServerTime = _lastReceivedServerTime + _clientDelta * 1000;
    return _approximateServerTime;
}

std::uint64_t PingController::ApproximateServerTimeSec() {
    return ApproximateServerTimeMs() / 1000;
}

std::uint64_t PingController::GetTimeStamp(bool inSeconds) {
    if (_lastReceivedServerTime != 0) {
        return inSeconds ? ApproximateServerTimeSec() : ApproximateServerTimeMs();
    }
    const std::uint64_t now = DeviceSeconds();
    // The device clock is read in whole seconds, so this fallback's milliseconds end in 000.
    return inSeconds ? now : now * 1000;
}

void PingController::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    StopPingRoutine();
    _isInitialized = false;
    _addedOnUpdateHandler = false;
    auto& slot = Slot();
    // Ownership moves to the retired list rather than being dropped, as this very object is still
    // running the method.
    if (slot.get() == this) Retired().push_back(std::move(slot));
}

bool PingController::IsInternetReachable() {
    const auto* monitor = net::ConnectivityMonitor::Instance();
    // Without a monitor the device counts as offline and no ping goes out.
    return monitor != nullptr && monitor->IsInternetAvailable();
}

engine::Routine PingController::PingRoutine() {
    const std::weak_ptr<int> life = _lifetime;
    // The lifetime is tested first: once the pinger is gone, reading _isInitialized would touch
    // freed memory.
    while (!life.expired() && _isInitialized) {
        if (IsInternetReachable()) {
            const bool stale = _clientDelta * 1000 >= static_cast<std::uint64_t>(_syncTime) * 1000;
            if (_lastReceivedServerTime == 0 || stale || ApproximateServerTimeMs() == 0) {
                vornhald::server::requests::PingRequest::Send([](const std::string&) {});
            }
        }
        // An offline pass waits the full interval too, so a returning connection may be noticed up
        // to 30 seconds late.
        co_yield engine::WaitForSecondsRealtime(static_cast<float>(_syncTime));
    }
}

}  // namespace kestrune
