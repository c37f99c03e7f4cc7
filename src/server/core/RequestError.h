#pragma once

#include <any>
#include <string>

namespace vornhald::server {

// Why a request failed: a time-out, a parse error, an HTTP error, a network error (the client's
// own findings, type "client") or an error the server answered (type "server", the server's
// code as decimal text).
class RequestError {
public:
    static RequestError FromData(bool isInternal, std::string code, std::string type,
                                 std::string title, std::string message, std::string stack,
                                 std::any context = {});

    // True for what the client itself detected (time-out, parse error).
    bool IsInternal() const { return _isInternal; }
    const std::string& Code() const { return _code; }
    const std::string& Type() const { return _type; }
    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    // Empty when there is none.
    const std::string& Stack() const { return _stack; }
    // Never set by the client.
    const std::any& Context() const { return _context; }

    // "RequestError:\nIsInternal=True\nCode=...\nType=...\nTitle=...\nMessage=...\nContext=\n"
    // followed by "Stack: " and the stack.
    std::string ToString() const;

private:
    RequestError() = default;

    bool _isInternal = false;
    std::string _code;
    std::string _type;
    std::string _title;
    std::string _message;
    std::string _stack;
    std::any _context;
};

}  // namespace vornhald::server
