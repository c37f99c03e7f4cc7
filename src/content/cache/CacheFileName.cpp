#include "content/cache/CacheFileName.h"

namespace kestrune::caching {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many continuation bytes a lead byte announces; -1 for a byte that leads nothing.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// One code point from `text` at `at`, which moves past it.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int count = ContinuationCount(lead);
    if (count <= 0) return count == 0 ? lead : kReplacement;
    if (at + static_cast<std::size_t>(count) > text.size()) return kReplacement;
    char32_t point = lead & (0x3F >> count);
    for (int i = 0; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[count] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return kReplacement;
    at += static_cast<std::size_t>(count);
    return point;
}

}  // namespace

std::string CacheFileName::Of(std::string_view key) { return std::to_string(Hash(ToUtf16(key))); }

std::int32_t CacheFileName::Hash(std::u16string_view units) {
    std::uint32_t lane1 = 5381;
    std::uint32_t lane2 = 5381;
    for (std::size_t at = 0; at < units.size() && units[at] != 0; at += 2) {
        lane1 = (lane1 * 33) ^ units[at];
        if (at + 1 >= units.size() || units[at + 1] == 0) break;
        lane2 = (lane2 * 33) ^ units[at + 1];
    }
    return static_cast<std::int32_t>(lane1 + lane2 * 1566083941u);
}

std::u16string CacheFileName::ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = DecodeOne(text, at);
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
            continue;
        }
        const char32_t offset = point - 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return units;
}

}  // namespace kestrune::caching
