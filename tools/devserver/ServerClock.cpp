/*
 * Computes the time as start plus steady time elapsed plus shift, so later changes of the system
 * clock have no effect.
 */
#include "ServerClock.h"

namespace kestrune::devserver {

ServerClock::ServerClock(std::optional<std::int64_t> startMilliseconds)
    : _startedAt(std::chrono::steady_clock::now()) {
    _start = startMilliseconds.value_or(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count());
}

std::int64_t ServerClock::NowMilliseconds() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - _startedAt)
                             .count();
    // The lock guards _shift; the other two stay fixed after construction. A start of 1000, 250 ms
    // elapsed and a shift of 60000 give 61250.
    std::lock_guard lock(_mutex);
    return _start + elapsed + _shift;
}

void ServerClock::Shift(std::int64_t milliseconds) {
    std::lock_guard lock(_mutex);
    _shift += milliseconds;
}

}  // namespace kestrune::devserver
