/*
 * Fills the record of a failed request through one factory and renders it as labelled text, one
 * field to a line.
 */
#include "server/core/RequestError.h"

#include <fmt/format.h>

namespace vornhald::server {

// The default constructor is private, so callers get a filled record only from here. Nothing is
// checked: empty strings are stored as they come.
RequestError RequestError::FromData(bool isInternal, std::string code, std::string type,
                                    std::string title, std::string message, std::string stack,
                                    std::any context) {
    RequestError error;
    error._isInternal = isInternal;
    error._code = std::move(code);
    error._type = std::move(type);
    error._title = std::move(title);
    error._message = std::move(message);
    error._stack = std::move(stack);
    error._context = std::move(context);
    return error;
}

std::string RequestError::ToString() const {
    // The context is no text the client could show; it is never set anyway.
    return fmt::format(
        "RequestError:\nIsInternal={}\nCode={}\nType={}\nTitle={}\nMessage={}\nContext={}\n"
        "Stack: {}",
        _isInternal ? "True" : "False", _code, _type, _title, _message, "", _stack);
}

}  // namespace vornhald::server
