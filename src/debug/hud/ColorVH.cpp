/*
 * Converts between float colours, hex text and 8-bit channels for the overlay.
 */
#include "debug/hud/ColorVH.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace kestrune::debugging {
namespace {

int Channel(float value) {
    // Clamping comes first, so 1.2 gives 255; 0.5 gives 127.5 and rounds to 128, written as "80".
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::uint8_t Digits(std::string_view text, std::size_t at, std::size_t count) {
    // A single digit is doubled, so "8" reads as "88", which is 136. The text must hold hex digits
    // at this place, as std::stoi throws otherwise.
    const std::string digits =
        count == 1 ? std::string(2, text[at]) : std::string(text.substr(at, 2));
    return static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16));
}

}  // namespace

std::string ColorVH::ToHex(engine::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

bool ColorVH::HexToColor(std::string_view text, Color32& color) {
    static const std::regex pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}$");
    color = Color32{};
    if (!std::regex_match(text.begin(), text.end(), pattern)) return false;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Seven digits pass the pattern but name no colour.
    if (text.size() == 7) return false;
    const std::size_t width = text.size() >= 6 ? 2 : 1;
    color.r = Digits(text, 0, width);
    color.g = Digits(text, width, width);
    color.b = Digits(text, 2 * width, width);
    // Four channels are present at 4 or 8 digits; with 3 or 6 the colour is opaque.
    color.a = text.size() == 4 * width ? Digits(text, 3 * width, width) : 255;
    return true;
}

}  // namespace kestrune::debugging
