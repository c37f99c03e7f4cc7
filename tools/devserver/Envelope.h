#pragma once

#include "platform/json/Value.h"

#include <string>

namespace kestrune::devserver {

// The answer envelope of the game protocol: "response", "error" or "redirect", and the
// "system" block (host, pid, time in milliseconds, generation, origin) in every answer.
class Envelope {
public:
    static json::Value Success(json::Value response, json::Value system);
    static json::Value Error(int code, const std::string& message, json::Value system);
    static json::Value Redirect(const std::string& project, const std::string& host,
                                const std::string& pid, json::Value system);
};

}  // namespace kestrune::devserver
