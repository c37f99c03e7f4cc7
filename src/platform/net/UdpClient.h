#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace net {

// A sending UDP socket with broadcast allowed, connected to one target. Connect resolves the
// host on the calling thread and throws std::runtime_error (with the reason) when the host does
// not resolve or the socket cannot be made; Send never blocks and reports whether the datagram
// left.
class UdpClient {
public:
    UdpClient() = default;
    ~UdpClient();

    UdpClient(const UdpClient&) = delete;
    UdpClient& operator=(const UdpClient&) = delete;

    void Connect(const std::string& host, int port);
    bool Send(std::span<const std::uint8_t> bytes);
    bool Send(const std::string& text);
    void Close();
    bool IsConnected() const { return socket_ >= 0; }

    // The first IPv4 address that the device's own host name resolves to; empty without one.
    static std::string GetLocalIPv4Address();

private:
    int socket_ = -1;
};

}  // namespace net
