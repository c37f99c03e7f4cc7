#pragma once

#include "debug/hud/Color32.h"
#include "platform/engine/math/Color.h"

#include <string>
#include <string_view>

namespace kestrune::debugging {

// Colour texts of the debug overlay.
class ColorVH {
public:
    // "#RRGGBB" in upper case, each channel clamped to 0..1; alpha is not written.
    static std::string ToHex(engine::Color color);
    // "#RRGGBBAA", "#RRGGBB", "#RGBA" or "#RGB" ("#" optional); false with an all-zero colour
    // for anything else.
    static bool HexToColor(std::string_view text, Color32& color);
};

}  // namespace kestrune::debugging
