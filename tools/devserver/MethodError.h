#pragma once

#include "server/core/RequestErrorCode.h"

#include <stdexcept>
#include <string>

namespace kestrune::devserver {

// The error codes the development server answers with: the client's own where it knows one.
// The client acts on 4 (fatal: it sends nothing but the remote log afterwards) and 6 (the
// session ended); the others only reach the caller of the request.
struct ErrorCode {
    using Client = vornhald::server::RequestErrorCode;
    static constexpr int USER_NOT_FOUND = Client::USER_NOT_FOUND_CODE;
    static constexpr int BAD_SIGNATURE = 2;
    static constexpr int UNKNOWN_METHOD = 3;
    static constexpr int REQUIRED_PARAM = Client::REQUIRED_PARAM_ERROR_CODE;
    static constexpr int SESSION = Client::SESSION_ERROR_CODE;
    // A game action the player cannot take now (too little currency or energy, a card in the
    // wrong state, an id that is not the player's): nothing changes. Not fatal to the client.
    static constexpr int REFUSED = 5;
};

// A protocol error a method answers with: the envelope's error block.
class MethodError : public std::runtime_error {
public:
    MethodError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }

private:
    int _code;
};

// The refusal of a game action (too little money, no such item, a quest not ready): the client
// hands it to the caller without a window, and nothing of the request is kept.
[[noreturn]] inline void Refuse(const std::string& why) {
    throw MethodError(ErrorCode::REFUSED, why);
}

}  // namespace kestrune::devserver
