#pragma once

#include "platform/json/Value.h"

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace testsupport {

// The real kestrune-devserver process for tests: started on a free port of 127.0.0.1 with a
// state folder (a fresh temporary one unless given, removed at the end), a secrets file of its
// own and a fixed start time. Start returns once the process printed its port line (no sleeps);
// the process ends with the thread that started it, should the test die first.
// Stop ends it with SIGTERM and waits for it (a few seconds at most, then SIGKILL). Restart
// keeps the state folder, so players survive.
class DevServerProcess {
public:
    static constexpr const char* kServerKey = "devserver-test-signing-secret";
    static constexpr std::int64_t kStartTime = 1'800'000'000'000;

    struct Options {
        // Empty: a fresh temporary folder.
        std::filesystem::path state;
        std::vector<std::string> extraArgs;
        std::string serverKey = kServerKey;
        std::optional<std::int64_t> time = kStartTime;
    };

    DevServerProcess() : DevServerProcess(Options{}) {}
    // Starts the process; throws std::runtime_error when it does not come up.
    explicit DevServerProcess(Options options);
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    void Start() { Start({}); }
    // Returns the exit status (-1 when it was not running).
    int Stop();
    // Stops and starts again on the same state folder; `extraArgs` count for this start only
    // (such as "--reset").
    void Restart(const std::vector<std::string>& extraArgs = {});
    bool IsRunning() const { return _pid > 0; }

    int port() const { return _port; }
    // "127.0.0.1:<port>", as the client's host setting.
    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    const std::filesystem::path& caFile() const { return _caFile; }
    const std::filesystem::path& state() const { return _state; }
    const std::filesystem::path& secretsFile() const { return _secrets; }
    const std::string& serverKey() const { return _options.serverKey; }

    // Replaces the fault control file: method (or "*", "static") to fault ("http:503", ...);
    // empty switches every fault of the file off. The server reads it at its next request.
    void SetFaults(const std::map<std::string, std::string>& faults) const;
    // The request log's entries so far.
    std::vector<json::Value> LogEntries() const;
    // Waits until the request log holds more than `seen` requests of `method`, `stop` is
    // requested or the deadline passed, sleeping on changes of the state folder; returns
    // whether it was logged.
    bool WaitForRequest(const std::string& method, std::stop_token stop,
                        std::chrono::steady_clock::time_point deadline, std::size_t seen = 0) const;

private:
    void Start(const std::vector<std::string>& extraArgs);

    Options _options;
    std::filesystem::path _folder;
    std::filesystem::path _state;
    std::filesystem::path _secrets;
    std::filesystem::path _caFile;
    pid_t _pid = -1;
    int _stdout = -1;
    int _port = 0;
};

}  // namespace testsupport
