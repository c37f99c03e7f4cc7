#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace testsupport {

// Waits for the child `pid` to end, until `deadline` at most, without polling: the wait sleeps
// on the process's descriptor until it exits. Returns its exit status (128 + the signal for a
// process ended by a signal), or none when it still runs at the deadline (it is left running
// and not reaped).
std::optional<int> WaitForChildExit(pid_t pid, std::chrono::steady_clock::time_point deadline);

}  // namespace testsupport
