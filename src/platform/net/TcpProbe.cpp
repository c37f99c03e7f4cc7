#include "platform/net/TcpProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace net {

namespace {

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
};

// Returns the getaddrinfo status; on success copies the first address into `into`.
int Resolve(const std::string& host, std::uint16_t port, int extraFlags, Address& into);

}  // namespace

// Filled by whoever resolves the host: inline for numeric addresses, by the worker for names.
struct TcpProbe::Resolution {
    std::mutex mutex;
    bool done = false;
    bool ok = false;
    Address address;
};

TcpProbe::TcpProbe(std::string host, std::uint16_t port)
    : host_(std::move(host)), port_(port), resolution_(std::make_shared<Resolution>()) {
    // A numeric address resolves without asking anyone, so it never blocks.
    const int numeric = Resolve(host_, port_, AI_NUMERICHOST, resolution_->address);
    if (numeric == 0) {
        resolution_->done = true;
        resolution_->ok = true;
        BeginConnect();
        return;
    }
    if (numeric != EAI_NONAME) {
        Finish(false);
        return;
    }
    // A name needs the system resolver, which may block for seconds: ask it on a worker that
    // owns its share of the result, so that dropping the probe never waits for it.
    try {
        std::thread([resolution = resolution_, host = host_, port = port_] {
            Address found;
            const bool ok = Resolve(host, port, 0, found) == 0;
            std::lock_guard lock(resolution->mutex);
            resolution->address = found;
            resolution->ok = ok;
            resolution->done = true;
        }).detach();
    } catch (const std::system_error&) {
        Finish(false);
    }
}

TcpProbe::~TcpProbe() { CloseSocket(); }

std::optional<bool> TcpProbe::Poll() {
    if (result_) return result_;
    if (socket_ < 0) {
        {
            std::lock_guard lock(resolution_->mutex);
            if (!resolution_->done) return std::nullopt;
        }
        if (!resolution_->ok) {
            Finish(false);
            return result_;
        }
        BeginConnect();
        if (result_) return result_;
    }

    pollfd entry{socket_, POLLOUT, 0};
    const int ready = ::poll(&entry, 1, 0);
    if (ready == 0) return std::nullopt;
    if (ready < 0) {
        if (errno == EINTR) return std::nullopt;
        Finish(false);
        return result_;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    Finish(error == 0);
    return result_;
}

void TcpProbe::BeginConnect() {
    const Address& target = resolution_->address;
    socket_ = ::socket(target.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        Finish(false);
        return;
    }
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&target.storage), target.length) ==
        0) {
        Finish(true);
        return;
    }
    if (errno != EINPROGRESS) Finish(false);
}

void TcpProbe::Finish(bool reachable) {
    result_ = reachable;
    CloseSocket();
}

void TcpProbe::CloseSocket() {
    if (socket_ < 0) return;
    ::close(socket_);
    socket_ = -1;
}

namespace {

int Resolve(const std::string& host, std::uint16_t port, int extraFlags, Address& into) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | extraFlags;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (status != 0) return status;
    std::memcpy(&into.storage, found->ai_addr, found->ai_addrlen);
    into.length = found->ai_addrlen;
    into.family = found->ai_family;
    ::freeaddrinfo(found);
    return 0;
}

}  // namespace

}  // namespace net
