#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace kestrune::devserver::testing {

// A raw TLS connection to the development server (its CA verified), for requests an HTTP
// library would not send as they stand: a head that declares more body than comes, a chunked
// body that never ends, an "Expect: 100-continue" head without its body. Reads what the server
// sends while it writes, so that an answer given before the request is sent whole is seen.
// Every wait is bounded.
class TlsConnection {
public:
    TlsConnection(int port, const std::filesystem::path& caFile);
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    // Sends `bytes` until the server answers or stops taking them: true when all went out.
    bool Send(std::string_view bytes);
    // Waits until `text` has arrived (or the connection ends or `limit` passes).
    bool WaitFor(std::string_view text, std::chrono::milliseconds limit);
    // Waits until the server closes the connection: false when it kept it open for `limit`.
    bool WaitForClose(std::chrono::milliseconds limit);

    // Everything the server has sent so far.
    const std::string& received() const { return _received; }
    // The status of the first final answer received (past a "100 Continue"); 0 for none.
    int FinalStatus() const;

private:
    void ReadAvailable();
    bool Wait(short events, std::chrono::steady_clock::time_point deadline) const;

    int _socket = -1;
    ssl_ctx_st* _context = nullptr;
    ssl_st* _ssl = nullptr;
    std::string _received;
    bool _closed = false;
};

}  // namespace kestrune::devserver::testing
