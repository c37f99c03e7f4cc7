#pragma once

#include <filesystem>

namespace kestrune::devserver {

// The server's TLS files in a folder of its own (owner only): a development CA made on first
// start and kept (ca.pem, ca.key), and a server certificate for 127.0.0.1 and localhost signed
// by it, made fresh at every start (server.pem, server.key). Keys are written 0600. Clients
// trust ca.pem (the client's --ca).
class DevCertificates {
public:
    // Throws std::runtime_error when a file cannot be made or read.
    static DevCertificates Prepare(const std::filesystem::path& folder);

    const std::filesystem::path& caFile() const { return _caFile; }
    const std::filesystem::path& certFile() const { return _certFile; }
    const std::filesystem::path& keyFile() const { return _keyFile; }

private:
    std::filesystem::path _caFile;
    std::filesystem::path _certFile;
    std::filesystem::path _keyFile;
};

}  // namespace kestrune::devserver
