#pragma once

#include "core/juggler/IUpdateHandler.h"
#include "core/types/Event.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "server/core/Response.h"

#include <cstdint>
#include <memory>

namespace kestrune {

// A pinger that learns the server clock: once initialised it sends "ping" every 30 seconds of
// real time while the device is online, until an answer has brought a server time, and offers
// the approximate server time from then on. Every answer of every request of the request
// controller brings the server time too. A lazily made process-wide object; main thread only.
class PingController : public vornhald::IUpdateHandler {
public:
    // The existing pinger, or a new idle one.
    static PingController& Instance();
    // Destroys every pinger, disposed ones included (for tests).
    static void ResetInstances();

    PingController(const PingController&) = delete;
    PingController& operator=(const PingController&) = delete;
    ~PingController() override;

    // Starts the pinger; a second call does nothing.
    void Initialize();
    void InitServerTime();
    // The handler of the request controller's system blocks; an all-default block is ignored.
    void OnSystemGet(const vornhald::server::Response::SystemData& system);
    // Forgets the instance and stops the routine; the object itself stays valid.
    void Dispose();

    bool IsInitialized() const { return _isInitialized; }
    std::uint64_t LastRequestStamp() const { return _lastRequestStamp; }
    std::uint64_t LastReceivedServerTime() const { return _lastReceivedServerTime; }
    // 0 while no server time has arrived.
    std::uint64_t ApproximateServerTimeMs();
    std::uint64_t ApproximateServerTimeSec();
    // The approximate server time, or the device time without one.
    std::uint64_t GetTimeStamp(bool inSeconds);

    // Does nothing: the approximate time moves only with a new server time.
    void OnUpdate() override {}

private:
    PingController();

    engine::Routine PingRoutine();
    void StopPingRoutine();
    static bool IsInternetReachable();

    bool _isInitialized = false;
    bool _isDisposed = false;
    int _syncTime = 30;
    engine::RoutineHandle _pingRoutine;
    std::uint64_t _lastRequestStamp = 0;
    std::uint64_t _approximateServerTime = 0;
    std::uint64_t _lastServerTimeSyncTimestamp = 0;
    std::uint64_t _clientDelta = 0;
    std::uint64_t _lastReceivedServerTime = 0;
    bool _addedOnUpdateHandler = false;
    vornhald::Subscription _systemGet;
    // Expires with the pinger, for the routine and the answers it waits for.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace kestrune
