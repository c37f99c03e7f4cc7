/*
 * Runs the development server as a child process and talks to it through files and its output.
 * Construction prepares a folder with the secrets, then Start forks the server and reads its
 * standard output until the port line appears, so a constructed object has a server that accepts
 * the tests' settings. Faults go in and the request log comes out through the state folder. Stop
 * ends and reaps the child, and a later Start uses the same state folder again.
 */
#include "support/DevServerProcess.h"

#include "support/ChildExit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Bounds on the start and the stop; never waited out in a passing test.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kStopLimit = std::chrono::seconds(10);

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestrune-devserver-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

}  // namespace

DevServerProcess::DevServerProcess(Options options) : _options(std::move(options)) {
    _folder = MakeFolder();
    // A state folder given by the caller lies wherever the caller put it and is not deleted for
    // itself; the default one is inside _folder and goes with it.
    _state = _options.state.empty() ? _folder / "state" : _options.state;
    _secrets = _folder / "secrets.json";
    std::ofstream(_secrets) << json::Dump(json::Value{{"serverKey", _options.serverKey}});
    Start();
}

DevServerProcess::~DevServerProcess() {
    Stop();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void DevServerProcess::Start(const std::vector<std::string>& extraArgs) {
    if (IsRunning()) return;
    // Port 0 lets the system pick a free port, so servers of tests running side by side do not
    // collide. The port picked is learned from the output below.
    std::vector<std::string> args{KESTRUNE_DEVSERVER, "--state", _state.string(),
                                  "--port",           "0",       "--secrets",
                                  _secrets.string(),  "--data",  KESTRUNE_SOURCE_DATA_DIR};
    if (_options.time) {
        args.push_back("--time");
        args.push_back(std::to_string(*_options.time));
    }
    args.insert(args.end(), _options.extraArgs.begin(), _options.extraArgs.end());
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The pointers lead into the strings of args, which must not change from here on. The array is
    // built before the fork, so the child has nothing to allocate before execv.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    // Both ends close on exec; the copy that dup2 makes as the child's standard output does not.
    // Once the parent closes its own write end, a server that exits early shows up as end of file.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    // Taken before the fork for the child's check: if the parent died before prctl took effect, no
    // signal would come, and a changed parent id reveals that.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid == 0) {
        // The server ends with the test process, even when that one is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(126);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // Stored before the output is read, because a failed start calls Stop, which needs both.
    _pid = pid;
    _stdout = pipeEnds[0];

    // The port line ends the start: "listening on 127.0.0.1:PORT", after "ca FILE".
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        const std::size_t listening = text.find("listening on 127.0.0.1:");
        // The newline matters: a read may end inside the number, and port 43210 could then be
        // taken as 432.
        if (listening != std::string::npos && text.find('\n', listening) != std::string::npos) {
            _port = std::stoi(text.substr(listening + 23));
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{_stdout, POLLIN, 0};
        char buffer[512];
        const ssize_t got = left.count() > 0 && ::poll(&wait, 1, static_cast<int>(left.count())) > 0
                                ? ::read(_stdout, buffer, sizeof buffer)
                                : -1;
        // Reached on the time limit, a poll or read error, or end of file. The child is reaped
        // before the throw, and the message carries what it printed.
        if (got <= 0) {
            Stop();
            throw std::runtime_error("kestrune-devserver did not start; it printed: " + text);
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t ca = text.find("ca ");
    // With "ca /t/ca.pem" on the first line, ca is 0 and the newline is at 12, so 9 characters are
    // taken from position 3.
    _caFile = text.substr(ca + 3, text.find('\n', ca) - ca - 3);
}

int DevServerProcess::Stop() {
    if (!IsRunning()) return -1;
    ::kill(_pid, SIGTERM);
    // The server ends at once on SIGTERM; one that does not is killed after a bound.
    std::optional<int> status =
        WaitForChildExit(_pid, std::chrono::steady_clock::now() + kStopLimit);
    if (!status) {
        ::kill(_pid, SIGKILL);
        status = WaitForChildExit(_pid, std::chrono::steady_clock::now() + kStopLimit);
    }
    _pid = -1;
    ::close(_stdout);
    _stdout = -1;
    return status.value_or(-1);
}

// The extra arguments hold for this one start, while those in the options are passed each time.
// The port may differ afterwards.
void DevServerProcess::Restart(const std::vector<std::string>& extraArgs) {
    Stop();
    Start(extraArgs);
}

void DevServerProcess::SetFaults(const std::map<std::string, std::string>& faults) const {
    json::Value document = json::Value::object();
    for (const auto& [method, fault] : faults) document[method] = fault;
    // The document is written under another name and renamed within the same folder, so a reader
    // finds either the old file or the complete new one.
    const fs::path temporary = _state / "faults.json.new";
    std::ofstream(temporary) << json::Dump(document);
    fs::rename(temporary, _state / "faults.json");
}

std::vector<json::Value> DevServerProcess::LogEntries() const {
    std::ifstream in(_state / "requests.log", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<json::Value> entries;
    // Whole lines only: the server may be writing the last one.
    for (std::size_t at = 0, end = 0; (end = text.find('\n', at)) != std::string::npos;
         at = end + 1) {
        // An empty line is skipped, as it would not parse.
        if (end > at) entries.push_back(json::Parse(text.substr(at, end - at)));
    }
    return entries;
}

bool DevServerProcess::WaitForRequest(const std::string& method, std::stop_token stop,
                                      std::chrono::steady_clock::time_point deadline,
                                      std::size_t seen) const {
    const auto logged = [&] {
        std::size_t count = 0;
        for (const auto& entry : LogEntries()) {
            // seen is how many matching requests to pass over: with seen at 2, the third one makes
            // this true.
            if (entry.value("method", std::string()) == method && ++count > seen) return true;
        }
        return false;
    };
    // Woken by every change in the state folder (the log is written there) and by `stop`.
    const int changes = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int stopped = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (changes < 0 || stopped < 0 ||
        ::inotify_add_watch(changes, _state.c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO) < 0) {
        const int error = errno;
        if (changes >= 0) ::close(changes);
        if (stopped >= 0) ::close(stopped);
        throw std::system_error(error, std::generic_category(), "watching " + _state.string());
    }
    // If stop was already requested, the callback runs during this construction; otherwise it runs
    // on the requesting thread. Writing to the eventfd makes the poll below return.
    std::stop_callback wake(stop, [stopped] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stopped, &one, sizeof one);
    });
    bool found = false;
    // The watch is in place before this first look at the log, so a request logged in between
    // still wakes the poll. The log is read before stop is tested, so a request already logged
    // counts even when stop was requested.
    while (!(found = logged()) && !stop.stop_requested()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd events[2] = {{changes, POLLIN, 0}, {stopped, POLLIN, 0}};
        if (::poll(events, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        char drain[4096];
        // Empties the queued change events, since poll would otherwise return at once on the old
        // ones. The log is read again afterwards, so a change that arrived with them is not
        // missed.
        while (::read(changes, drain, sizeof drain) > 0) {
        }
    }
    ::close(changes);
    ::close(stopped);
    return found;
}

}  // namespace testsupport
