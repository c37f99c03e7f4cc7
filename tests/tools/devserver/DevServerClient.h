#pragma once

#include "platform/json/Value.h"
#include "support/DevServerProcess.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrune::devserver::testing {

// Plain signed HTTPS requests to the development server, with URLs and signatures made by the
// client's own URL builder, and the answer as JSON.
class DevServerClient {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Answer {
        int status = 0;
        std::string body;
        // Null when the body is no JSON.
        json::Value envelope;

        int ErrorCode() const;
        const json::Value& Response() const { return envelope.at("response"); }
    };

    explicit DevServerClient(const testsupport::DevServerProcess& server);

    std::string platformId;
    std::string locale = "en";
    // Empty: method paths without a process id.
    std::string pid;
    // Sent as "sid" unless empty.
    std::string sid = "1";
    // The signing secret; another one signs wrongly.
    std::string serverKey;

    Answer Call(const std::string& method, Pairs args = {}, Pairs form = {}) const;
    // The signed URL's path and query, for tests that change it before sending.
    std::string Target(const std::string& method, Pairs args = {}, Pairs form = {}) const;
    Answer Send(const std::string& target, const std::string& body = {},
                const std::string& contentType = "application/x-www-form-urlencoded") const;
    // The url-encoded form body of these fields, as Call sends it.
    static std::string FormBody(const Pairs& form);

    // The start of a new player: "initV3" with "register"; takes over its platform id, process
    // id and user id.
    json::Value Register();
    std::int64_t userId = 0;

private:
    const testsupport::DevServerProcess& _server;
};

}  // namespace kestrune::devserver::testing
