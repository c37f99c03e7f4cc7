#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace kestrune::devserver {

// The server's clock in milliseconds since 1970-01-01 UTC. It starts from a fixed time when one
// is given (deterministic runs) or from the system clock, advances with the steady clock, and
// can be shifted (the time cheat).
class ServerClock {
public:
    explicit ServerClock(std::optional<std::int64_t> startMilliseconds);

    std::int64_t NowMilliseconds() const;
    std::int64_t NowSeconds() const { return NowMilliseconds() / 1000; }
    void Shift(std::int64_t milliseconds);

private:
    mutable std::mutex _mutex;
    std::int64_t _start = 0;
    std::chrono::steady_clock::time_point _startedAt;
    std::int64_t _shift = 0;
};

}  // namespace kestrune::devserver
