/*
 * Opens a verified TLS connection to a server on the loopback address and sends raw bytes over it
 * while watching for an early answer. The constructor connects the socket, switches it to
 * non-blocking mode and completes the handshake, so the other methods start from a working
 * session. They share one pattern: try the TLS call, and when it cannot go on, let Wait poll the
 * socket until a deadline fixed at the start. ReadAvailable alone adds to _received and sets
 * _closed; the sending and waiting methods call it first and then judge those two fields.
 */
#include "TlsConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kestrune::devserver::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kHandshakeLimit = std::chrono::seconds(20);
constexpr auto kSendLimit = std::chrono::seconds(60);

// SIGPIPE held back on this thread while it writes to a connection the server may have closed
// (the write then fails with EPIPE instead of ending the test process); one that came is taken.
class HeldSigPipe {
public:
    // The old mask is saved because holders nest: Send has one while ReadAvailable makes another.
    // The inner one then restores a mask in which SIGPIPE is still blocked.
    HeldSigPipe() {
        sigemptyset(&_pipe);
        sigaddset(&_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &_pipe, &_before);
    }
    // A pending SIGPIPE must be taken before the mask is restored, or it would be delivered at
    // that moment. The zero timeout keeps sigtimedwait from blocking.
    ~HeldSigPipe() {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE)) {
            const timespec now{};
            sigtimedwait(&_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &_before, nullptr);
    }
    HeldSigPipe(const HeldSigPipe&) = delete;
    HeldSigPipe& operator=(const HeldSigPipe&) = delete;

private:
    sigset_t _pipe{};
    sigset_t _before{};
};

}  // namespace

TlsConnection::TlsConnection(int port, const std::filesystem::path& caFile) {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (_socket < 0 ||
        ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to the development server");
    ::fcntl(_socket, F_SETFL, ::fcntl(_socket, F_GETFL) | O_NONBLOCK);

    _context = SSL_CTX_new(TLS_client_method());
    if (_context == nullptr ||
        SSL_CTX_load_verify_locations(_context, caFile.c_str(), nullptr) != 1)
        throw std::runtime_error("cannot read the CA " + caFile.string());
    SSL_CTX_set_verify(_context, SSL_VERIFY_PEER, nullptr);
    _ssl = SSL_new(_context);
    // Partial writes let SSL_write report progress after a part of the data, which Send adds to
    // its count; the second mode allows a retry from another buffer address.
    SSL_set_mode(_ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // The server is reached by address, not by name, so its certificate has to list this IP
    // address.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(_ssl), "127.0.0.1");
    SSL_set_fd(_ssl, _socket);
    const auto deadline = SteadyClock::now() + kHandshakeLimit;
    for (;;) {
        const int result = SSL_connect(_ssl);
        if (result == 1) break;
        const int error = SSL_get_error(_ssl, result);
        const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                             : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                             : 0;
        if (events == 0 || !Wait(events, deadline))
            throw std::runtime_error("no TLS handshake with the development server");
    }
}

TlsConnection::~TlsConnection() {
    if (_ssl != nullptr) SSL_free(_ssl);
    if (_context != nullptr) SSL_CTX_free(_context);
    if (_socket >= 0) ::close(_socket);
}

// False when time is up or poll fails. Less than a whole millisecond left rounds to zero and
// counts as up. poll also reports errors and hang-ups nobody asked for, so a dead connection wakes
// the caller, whose next read sees it.
bool TlsConnection::Wait(short events, SteadyClock::time_point deadline) const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    pollfd watched{_socket, events, 0};
    return ::poll(&watched, 1, static_cast<int>(left.count())) > 0;
}

void TlsConnection::ReadAvailable() {
    // Reading may write too (an alert about a connection gone bad).
    const HeldSigPipe held;
    char buffer[16384];
    // Read until OpenSSL asks to wait: it may hold decrypted bytes that poll on the socket cannot
    // show.
    while (!_closed) {
        const int count = SSL_read(_ssl, buffer, sizeof buffer);
        if (count > 0) {
            _received.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        const int error = SSL_get_error(_ssl, count);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return;
        // A close, with or without its TLS alert, or a reset.
        _closed = true;
    }
}

// Only bytes that arrive during this call count as an answer. True means that OpenSSL took all the
// bytes; an answer to the last chunk is left for the next read.
bool TlsConnection::Send(std::string_view bytes) {
    const HeldSigPipe held;
    const std::size_t answeredBefore = _received.size();
    const auto deadline = SteadyClock::now() + kSendLimit;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // An answer before the request is whole ends the sending; the session tickets a TLS 1.3
        // server sends after the handshake do not count.
        ReadAvailable();
        if (_closed || _received.size() > answeredBefore) return false;
        // At most 16384 bytes, the largest plaintext of one TLS record, go out between two looks
        // for an answer.
        const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - sent, 16384));
        const int count = SSL_write(_ssl, bytes.data() + sent, chunk);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        const int error = SSL_get_error(_ssl, count);
        if (error != SSL_ERROR_WANT_WRITE && error != SSL_ERROR_WANT_READ) return false;
        // POLLIN is watched too, so an answer wakes the loop even while the server takes no more
        // data.
        if (!Wait(POLLIN | POLLOUT, deadline)) return false;
    }
    return true;
}

bool TlsConnection::WaitFor(std::string_view text, std::chrono::milliseconds limit) {
    const auto deadline = SteadyClock::now() + limit;
    for (;;) {
        ReadAvailable();
        // The text is looked for before _closed is tested, so text that came just before the close
        // still counts. The search covers everything since the connection began, including earlier
        // answers.
        if (_received.find(text) != std::string::npos) return true;
        if (_closed || !Wait(POLLIN, deadline)) return false;
    }
}

bool TlsConnection::WaitForClose(std::chrono::milliseconds limit) {
    const auto deadline = SteadyClock::now() + limit;
    for (;;) {
        ReadAvailable();
        if (_closed) return true;
        if (!Wait(POLLIN, deadline)) return false;
    }
}

int TlsConnection::FinalStatus() const {
    std::size_t at = 0;
    // With "HTTP/1.1 100 Continue", a blank line and then "HTTP/1.1 413", the first pass reads
    // 100, finds the blank line at 21 and moves to 25, where the second pass reads 413. An interim
    // head still incomplete gives 0.
    while (_received.compare(at, 9, "HTTP/1.1 ") == 0) {
        const int status = std::atoi(_received.c_str() + at + 9);
        if (status >= 200) return status;
        const std::size_t end = _received.find("\r\n\r\n", at);
        if (end == std::string::npos) return 0;
        at = end + 4;
    }
    return 0;
}

}  // namespace kestrune::devserver::testing
