#pragma once

#include "DevServerOptions.h"

#include <cstddef>
#include <cstdio>
#include <memory>

namespace kestrune::devserver {

// The development game server: HTTPS on 127.0.0.1 with a certificate of its own development
// CA, answering the game's signed requests from player state in SQLite, and the static host.
// Everything it keeps lives in the state folder (owner only): tls/, players.db, requests.log
// and the fault control file faults.json.
class DevServer {
public:
    // Larger request bodies are refused with HTTP 413 before they are read to the end, however
    // they arrive (a declared length, chunks, "Expect: 100-continue"). The client's remote
    // error records carry its application and request logs (up to 1000 lines each, answers
    // included), which can grow to several MiB in a long session; the limit leaves room.
    static constexpr std::size_t MaxBodySize = std::size_t{32} << 20;

    // Prepares the state folder, the certificates, the database and the fixtures. Throws
    // std::runtime_error with what went wrong.
    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds, writes "ca FILE" and "listening on 127.0.0.1:PORT" lines to `announce`, and
    // serves until Stop (or SIGINT / SIGTERM, when `handleSignals`). Returns the exit status.
    int Run(std::FILE* announce, bool handleSignals);
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace kestrune::devserver
