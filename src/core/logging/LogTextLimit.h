#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornhald::debugging::logger {

// Limits of the error log count characters as the log sink does, in UTF-16 code units.
class LogTextLimit {
public:
    // The longest prefix of `text` that has at most `maxLength` UTF-16 code units and ends on a
    // whole character: a character that would be split is left out entirely, so the result
    // stays valid UTF-8. A byte that starts no valid character counts as one unit.
    static std::string Cut(std::string_view text, std::size_t maxLength);
};

}  // namespace vornhald::debugging::logger
