#include "core/logging/LogTextLimit.h"

namespace vornhald::debugging::logger {
namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at `at`; a malformed sequence is taken one byte at a time.
Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;
    std::size_t units = 1;
    if (lead >= 0xF0 && lead <= 0xF7) {
        bytes = 4;
        units = 2;
    } else if (lead >= 0xE0) {
        bytes = 3;
    } else if (lead >= 0xC0) {
        bytes = 2;
    }
    if (lead >= 0xF8 || at + bytes > text.size()) return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
    }
    return {bytes, units};
}

}  // namespace

std::string LogTextLimit::Cut(std::string_view text, std::size_t maxLength) {
    // Plain ASCII within the limit is by far the common case.
    if (text.size() <= maxLength) return std::string(text);
    std::size_t at = 0;
    std::size_t units = 0;
    while (at < text.size()) {
        const Character next = CharacterAt(text, at);
        if (units + next.units > maxLength) break;
        units += next.units;
        at += next.bytes;
    }
    return std::string(text.substr(0, at));
}

}  // namespace vornhald::debugging::logger
