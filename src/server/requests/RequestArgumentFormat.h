#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

// How the game's request arguments are written: every value reaches the core as text.
class RequestArgumentFormat {
public:
    // "true" or "false".
    static std::string Bool(bool value);
    // "[1,2,3]"; "[]" for none.
    static std::string IntList(const std::vector<std::int32_t>& values);
    // "[\"a\",\"b\"]": each value in double quotes, not escaped.
    static std::string QuotedList(const std::vector<std::string>& values);
    // "[a,b]".
    static std::string BareList(const std::vector<std::string>& values);
};

}  // namespace kestrune
