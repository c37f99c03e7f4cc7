#pragma once

#include <string_view>

namespace vornhald::server {

// The en-US linguistic order of texts, ignoring case, as the request signature sorts its parts
// (ICU's collation at secondary strength); an ordinal byte order differs ("id=5" sorts before
// "id2=1", "Type=1" after "index=2").
class LinguisticTextOrder {
public:
    // Negative, 0 or positive as `a` sorts before, with or after `b`. Malformed UTF-8 compares
    // as replacement characters.
    static int Compare(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
};

}  // namespace vornhald::server
