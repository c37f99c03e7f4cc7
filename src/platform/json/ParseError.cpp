/*
 * Strips the library's bracketed id from an exception message; text of any other shape comes back
 * whole.
 */
#include "platform/json/ParseError.h"

#include <string_view>

namespace json {

std::string ParseError::WithoutExceptionId(const char* what) {
    std::string_view text(what);
    if (!text.starts_with("[json.exception.")) return std::string(text);
    const auto end = text.find("] ");
    if (end == std::string_view::npos) return std::string(text);
    return std::string(text.substr(end + 2));
}

}  // namespace json
