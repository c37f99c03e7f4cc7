#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrune {

// Reads enumeration values that the document writes as names.
class EnumNameParser {
public:
    struct Name {
        std::string_view text;
        std::int32_t value;
    };

    // `text` as one of `names`, ignoring letter case, or as a decimal number (which need not
    // name a value). Surrounding blanks are ignored. Anything else raises std::invalid_argument.
    static std::int32_t Parse(std::string_view text, std::span<const Name> names);
};

}  // namespace kestrune
