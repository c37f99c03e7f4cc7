#pragma once

#include <string>

namespace vornhald::server {

class RequestSettings {
public:
    // Time-out in seconds of the server client's own requests ("log", "ping").
    static constexpr int REQUEST_TIMEOUT = 10;
    // The name under which the secrets file holds the request-signing secret.
    static constexpr const char* SERVER_KEY_SECRET = "serverKey";

    // The request-signing secret of this run, from the secrets file (config::Secrets); throws
    // when the file or the key is missing.
    static const std::string& ServerKey();
};

}  // namespace vornhald::server
