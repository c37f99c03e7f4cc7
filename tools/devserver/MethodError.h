#pragma once

#include <stdexcept>
#include <string>

namespace kestrune::devserver {

// The error codes the development server answers with. The client acts on 4 (fatal: it sends
// nothing but the remote log afterwards) and 6 (the session ended); the others only reach the
// caller of the request.
struct ErrorCode {
    static constexpr int USER_NOT_FOUND = 1;
    static constexpr int BAD_SIGNATURE = 2;
    static constexpr int UNKNOWN_METHOD = 3;
    static constexpr int REQUIRED_PARAM = 4;
    static constexpr int SESSION = 6;
    static constexpr int NOTHING_TO_TAKE = 104;
};

// A protocol error a method answers with: the envelope's error block.
class MethodError : public std::runtime_error {
public:
    MethodError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }

private:
    int _code;
};

}  // namespace kestrune::devserver
