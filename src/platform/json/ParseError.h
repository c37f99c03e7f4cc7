#pragma once

#include <stdexcept>

namespace json {

// Text that is not well-formed JSON. The message says where the text went wrong.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace json
