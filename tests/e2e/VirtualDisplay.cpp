/*
 * Runs a private X server for the end-to-end tests and drives its windows. The constructor starts
 * Xvfb and waits for the display number it reports; XDoTool and Close then reach that display by
 * name, the first through a child process, the second through Xlib. Both programs go through the
 * same steps: Find locates them, Spawn forks them with a pipe, ReadAll reads the pipe under a time
 * limit and Reap collects the exit status. The destructor ends the server.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <X11/Xlib.h>

namespace kestrune::e2e {
namespace {

namespace fs = std::filesystem;

// Bounds that a passing test never waits out.
constexpr int kStartLimitMs = 30'000;
constexpr int kToolLimitMs = 20'000;

// Walks PATH from left to right and returns the first executable match, or an empty string. With
// PATH unset, Xvfb is tried as /usr/bin/Xvfb, then /bin/Xvfb.
std::string Find(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const fs::path candidate = fs::path(folders.substr(0, colon)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
    }
    return {};
}

// Reads `fd` until it ends or `limitMs` passed; false when the time ran out.
bool ReadAll(int fd, std::string& text, int limitMs, std::string_view until = {}) {
    // One deadline covers the whole call, so output that trickles in can't extend the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        if (!until.empty() && text.find(until) != std::string::npos) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        pollfd wait{fd, POLLIN, 0};
        // A time-out or an interrupted poll goes round again, where the time left decides.
        if (::poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[512];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Without a marker the end of the pipe is the success. With one it means the child closed
        // the pipe before writing it, so the caller learns of the failure without waiting out the
        // limit.
        if (got <= 0) return until.empty();
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Forks `argv` with its stdout (or the descriptor `passFd`) on a pipe returned in `out`, its
// stderr appended to `errors`, and DISPLAY set to `display` when not empty. The child ends with
// the test process.
pid_t Spawn(std::vector<std::string> argv, int& out, const fs::path& errors,
            const std::string& display, int passFd = -1) {
    // The pointers refer to the strings in this function's own copy of argv, which must stay
    // unchanged until execv.
    std::vector<char*> args;
    for (auto& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    // Taken before the fork: if the parent dies before prctl takes effect, no signal comes, and
    // the child notices by its changed parent id.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        // The close calls may overwrite errno.
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(126);
        const int target = passFd >= 0 ? passFd : STDOUT_FILENO;
        // dup2 onto itself would keep the close-on-exec flag.
        if (ends[1] == target) {
            ::fcntl(target, F_SETFD, 0);
        } else {
            ::dup2(ends[1], target);
        }
        const int log = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (log >= 0) ::dup2(log, STDERR_FILENO);
        // The pipe is on passFd here, so ordinary output joins the errors in the log.
        if (passFd >= 0 && log >= 0) ::dup2(log, STDOUT_FILENO);
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    // The caller must close this descriptor and reap the pid.
    out = ends[0];
    return pid;
}

// Waits without a limit. Death by a signal gives 128 plus its number, so SIGKILL (9) gives 137.
int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::string VirtualDisplay::Missing() {
    std::string missing;
    for (const char* program : {"Xvfb", "xdotool"}) {
        if (Find(program).empty()) {
            missing += std::string(missing.empty() ? "" : "; ") + program +
                       " is not installed (scripts/setup installs it)";
        }
    }
    return missing;
}

VirtualDisplay::VirtualDisplay(const fs::path& folder) {
    fs::create_directories(folder);
    log_ = folder / "xdotool.log";
    // Xvfb picks a free display number and writes it on descriptor 3 once it takes clients.
    int ready = -1;
    pid_ =
        Spawn({Find("Xvfb"), "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
              ready, folder / "xvfb.log", {}, 3);
    std::string text;
    const bool started = ReadAll(ready, text, kStartLimitMs, "\n");
    ::close(ready);
    // The destructor doesn't run when a constructor throws, so the server is stopped and reaped
    // here.
    if (!started) {
        ::kill(pid_, SIGTERM);
        Reap(pid_);
        pid_ = -1;
        throw std::runtime_error("Xvfb did not start (see " + (folder / "xvfb.log").string() + ")");
    }
    // The output "99\n" becomes the name ":99".
    name_ = ":" + text.substr(0, text.find('\n'));
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGTERM);
    Reap(pid_);
}

std::string VirtualDisplay::XDoTool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{Find("xdotool")};
    argv.insert(argv.end(), args.begin(), args.end());
    int out = -1;
    const pid_t pid = Spawn(argv, out, log_, name_);
    std::string text;
    // Read to the end before reaping, since a child blocked on a full pipe would never exit.
    const bool ended = ReadAll(out, text, kToolLimitMs);
    ::close(out);
    // Without the kill, Reap would wait for a hung tool.
    if (!ended) ::kill(pid, SIGKILL);
    const int status = Reap(pid);
    if (!ended || status != 0) {
        std::string command = "xdotool";
        for (const std::string& arg : args) command += " " + arg;
        throw std::runtime_error(command + ": " +
                                 (ended ? "exit status " + std::to_string(status) : "hung"));
    }
    return text;
}

// Asks the window to close through the WM_DELETE_WINDOW message, as a window manager does, so the
// program can run its own exit path.
void VirtualDisplay::Close(unsigned long window) const {
    Display* display = XOpenDisplay(name_.c_str());
    if (display == nullptr) throw std::runtime_error("can't open the display " + name_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Sends the buffered request and waits until the server has handled it, before the connection
    // closes.
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace kestrune::e2e
