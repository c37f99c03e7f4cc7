#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::caching {

// The name of a key's file in a cache container: a 32-bit hash of the key's UTF-16 code units
// in decimal ("-" for negative values). Files already on devices carry these names, so the hash
// must never change.
class CacheFileName {
public:
    static std::string Of(std::string_view key);
    // Two djb2 lanes over alternate code units, up to the first zero unit.
    static std::int32_t Hash(std::u16string_view units);
    // Malformed UTF-8 gives U+FFFD for each bad byte.
    static std::u16string ToUtf16(std::string_view text);
};

}  // namespace kestrune::caching
