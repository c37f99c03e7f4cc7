#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/json/Value.h"

namespace engine {
class RectTransform;
}

namespace kestrune::ui {

// The layouts of one card frame of a two-card view: Normal for tall screens, Wide for screens
// whose height-to-width ratio is below RatioSeparatingValue.
struct CardFrameResolution {
    static constexpr float RatioSeparatingValue = 1.78f;

    struct Res {
        engine::Vector2 Pos;
        engine::Vector2 Size;
    };
    Res Normal;
    Res Wide;

    // Whether the screen is wide now.
    static bool IsWideScreen();
    // The frame takes the anchored position and size of the chosen layout.
    void ApplyTo(engine::RectTransform& frame, bool isWide) const;
};

// The template form: {"Normal": {"Pos": [x, y], "Size": [x, y]}, "Wide": {...}}.
void to_json(json::Value& out, const CardFrameResolution& settings);
void from_json(const json::Value& in, CardFrameResolution& settings);

}  // namespace kestrune::ui
