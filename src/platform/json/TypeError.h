#pragma once

#include <stdexcept>

namespace json {

// Well-formed JSON whose value does not fit the field it is read into. The message names the
// field path, e.g. "ArenaLibItem.chars[2]: expected integer, got string".
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace json
