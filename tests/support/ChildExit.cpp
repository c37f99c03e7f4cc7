/*
 * Sleeps on a process descriptor, which becomes readable when the child ends, then collects the
 * exit status without blocking.
 */
#include "support/ChildExit.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace testsupport {
namespace {

// An exit with code 3 gives 3; a process killed by SIGKILL, signal 9, gives 137.
int StatusOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::optional<int> WaitForChildExit(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
    for (;;) {
        // Rounded up, so 0.4 ms left waits 1 ms; rounding down to 0 would make poll return at once
        // and spin until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd exited{descriptor, POLLIN, 0};
        const int ready = ::poll(&exited, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready != 0) break;
    }
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    ::close(descriptor);
    if (done == pid) return StatusOf(status);
    return std::nullopt;
}

}  // namespace testsupport
