#include "platform/net/UdpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace net {
namespace {

struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first != nullptr) freeaddrinfo(first);
    }
};

}  // namespace

UdpClient::~UdpClient() { Close(); }

void UdpClient::Connect(const std::string& host, int port) {
    Close();
    if (port < 0 || port > 65535)
        throw std::runtime_error("port " + std::to_string(port) + " is out of range");
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    AddressList found;
    const std::string service = std::to_string(port);
    if (const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found.first);
        error != 0 || found.first == nullptr)
        throw std::runtime_error("no such host '" + host + "': " + gai_strerror(error));
    const int made = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (made < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    const int on = 1;
    if (setsockopt(made, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0 ||
        connect(made, found.first->ai_addr, found.first->ai_addrlen) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(made);
        throw std::runtime_error("connect to " + host + ":" + service + ": " + reason);
    }
    socket_ = made;
}

bool UdpClient::Send(std::span<const std::uint8_t> bytes) {
    if (socket_ < 0) return false;
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return sent == static_cast<ssize_t>(bytes.size());
}

bool UdpClient::Send(const std::string& text) {
    return Send(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void UdpClient::Close() {
    if (socket_ < 0) return;
    ::close(socket_);
    socket_ = -1;
}

std::string UdpClient::GetLocalIPv4Address() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    AddressList found;
    if (getaddrinfo(name, nullptr, &hints, &found.first) != 0) return {};
    for (const addrinfo* at = found.first; at != nullptr; at = at->ai_next) {
        if (at->ai_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) != nullptr) return text;
    }
    return {};
}

}  // namespace net
