/*
 * Turns a UTF-8 key into a file name by converting it to UTF-16, hashing the units and writing the
 * hash in decimal.
 */
#include "content/cache/CacheFileName.h"

#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace kestrune::caching {

std::string CacheFileName::Of(std::string_view key) { return std::to_string(Hash(ToUtf16(key))); }

std::int32_t CacheFileName::Hash(std::u16string_view units) {
    // Unsigned, so overflow wraps round instead of being undefined.
    std::uint32_t lane1 = 5381;
    std::uint32_t lane2 = 5381;
    for (std::size_t at = 0; at < units.size() && units[at] != 0; at += 2) {
        // For "abc", 'a' and 'c' go into lane1 and 'b' into lane2. The first step gives 177573 ^
        // 97 = 177604.
        lane1 = (lane1 * 33) ^ units[at];
        if (at + 1 >= units.size() || units[at + 1] == 0) break;
        lane2 = (lane2 * 33) ^ units[at + 1];
    }
    return static_cast<std::int32_t>(lane1 + lane2 * 1566083941u);
}

std::u16string CacheFileName::ToUtf16(std::string_view text) {
    // Ill-formed sequences read as U+FFFD, as the runtime that names the files decodes them.
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return std::u16string(units.getBuffer(), static_cast<std::size_t>(units.length()));
}

}  // namespace kestrune::caching
