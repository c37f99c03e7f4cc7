#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace net {

// One reachability attempt: a non-blocking TCP connect to host:port. Nothing in it ever blocks
// the calling thread; host names are resolved on a short-lived worker thread, numeric addresses
// inline. The socket is closed as soon as the answer is known or the probe is dropped.
class TcpProbe {
public:
    TcpProbe(std::string host, std::uint16_t port);
    ~TcpProbe();

    TcpProbe(const TcpProbe&) = delete;
    TcpProbe& operator=(const TcpProbe&) = delete;

    // Advances the attempt without waiting. Empty while undecided; true when the connection was
    // accepted, false when it failed (refused, unresolvable host, no route, ...).
    std::optional<bool> Poll();

private:
    struct Resolution;

    void BeginConnect();
    void Finish(bool reachable);
    void CloseSocket();

    std::string host_;
    std::uint16_t port_;
    std::shared_ptr<Resolution> resolution_;
    int socket_ = -1;
    std::optional<bool> result_;
};

}  // namespace net
