/*
 * Compares text without regard to the case of ASCII letters, byte by byte and independent of the
 * locale.
 */
#include "player/targeting/TargetingText.h"

#include <algorithm>

namespace kestrune {

std::string TargetingText::ToLower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        // Bytes outside A to Z stay as they are, so accented letters keep their case.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

bool TargetingText::EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // Lowering never changes the length, so unequal sizes settle the answer without making two
    // copies.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

}  // namespace kestrune
