/*
 * Chooses one of two stored layouts by screen ratio, applies it to a frame, and converts the pair
 * to and from JSON.
 */
#include "ui/bets/CardFrameResolution.h"

#include "app/UiScaler.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune::ui {

bool CardFrameResolution::IsWideScreen() {
    // A 1080x1920 screen has ratio 1.777, just under 1.78, and counts as wide; 1080x2400 gives
    // 2.22 and is not.
    return kestrune::UiScaler::GetRatio() < RatioSeparatingValue;
}

void CardFrameResolution::ApplyTo(engine::RectTransform& frame, bool isWide) const {
    const Res& res = isWide ? Wide : Normal;
    frame.SetSizeDelta(res.Size);
    frame.SetAnchoredPosition(res.Pos);
}

void to_json(json::Value& out, const CardFrameResolution& settings) {
    const auto write = [](const CardFrameResolution::Res& res) {
        json::Value pos;
        json::Value size;
        engine::to_json(pos, res.Pos);
        engine::to_json(size, res.Size);
        return json::Value{{"Pos", pos}, {"Size", size}};
    };
    out = json::Value{{"Normal", write(settings.Normal)}, {"Wide", write(settings.Wide)}};
}

void from_json(const json::Value& in, CardFrameResolution& settings) {
    const auto read = [&](const char* key, CardFrameResolution::Res& res) {
        // A missing key leaves the current value in place, here and for Pos and Size, so a
        // template may override a single field.
        if (!in.contains(key)) return;
        const json::Value& value = in.at(key);
        if (value.contains("Pos")) engine::from_json(value.at("Pos"), res.Pos);
        if (value.contains("Size")) engine::from_json(value.at("Size"), res.Size);
    };
    read("Normal", settings.Normal);
    read("Wide", settings.Wide);
}

}  // namespace kestrune::ui
