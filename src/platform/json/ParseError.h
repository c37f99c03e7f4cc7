#pragma once

#include <stdexcept>
#include <string>

namespace json {

// Text that is not well-formed JSON. The message says where the text went wrong.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The parser's message without its "[json.exception.parse_error.101] " prefix, whose id
    // means nothing to our readers.
    static std::string WithoutExceptionId(const char* what);
};

}  // namespace json
