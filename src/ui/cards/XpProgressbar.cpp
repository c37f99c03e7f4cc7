/*
 * Shows a value on a slider, at once or by tween, and dresses the bar in the sprites of a rarity.
 * SetRarity and SetValue compare with the last accepted input before they touch a widget.
 * _currentValue holds the target of a running tween, not the slider's momentary position, so
 * repeating that target does not restart the motion. Bind has to fill the widget references first,
 * as the setters use them untested.
 */
#include "ui/cards/XpProgressbar.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/UiShortcuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrune::ui {
namespace {

// Equal up to float rounding of the larger magnitude.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // At 100 the tolerance is 1e-4, so 100 and 100.00005 count as equal. It shrinks with the
    // values, and the tiny floor keeps 0 equal to 0 under the strict comparison.
    const float tolerance =
        std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void XpProgressbar::RegisterComponent() {
    engine::ComponentRegistry::Register<XpProgressbar>("XpProgressbar");
}

void XpProgressbar::SetRarity(ECharacterRarityType rarity) {
    // An empty optional differs from every rarity, so the first call gets through.
    if (_currentRarity == rarity) return;
    _currentRarity = rarity;
    switch (rarity) {
        case ECharacterRarityType::Common:
        case ECharacterRarityType::CommonOnboarding: SetSprites(_commonBg, _commonFill); break;
        case ECharacterRarityType::Rare: SetSprites(_rareBg, _rareFill); break;
        case ECharacterRarityType::Epic: SetSprites(_epicBg, _epicFill); break;
        case ECharacterRarityType::Legendary: SetSprites(_legendaryBg, _legendaryFill); break;
        default: break;
    }
}

void XpProgressbar::SetText(const std::string& text) { _title->SetText(text); }

void XpProgressbar::SetValue(float value, bool animate) {
    if (Approximately(value, _currentValue)) return;
    if (!animate) {
        // _currentValue stays as it is, so the same value can be sent again once the tween has
        // ended.
        if (_tweenSliderValue && _tweenSliderValue->IsActive()) return;
        _slider->SetValue(value);
        _currentValue = value;
        return;
    }
    if (_slider->value() == value) {
        _slider->SetValue(value);
        _currentValue = value;
        return;
    }
    // Two tweens must not drive one slider.
    KillTweenSliderValue();
    _tweenSliderValue = tween::DOValue(_slider.get(), value, 0.2f);
    _tweenSliderValue->SetEase(tween::Ease::Linear);
    _tweenSliderValue->SetTarget(_slider.get());
    _currentValue = value;
}

void XpProgressbar::KillTweenSliderValue() {
    if (_tweenSliderValue) _tweenSliderValue->Kill();
    _tweenSliderValue = nullptr;
}

// The tween was given a raw slider pointer, so it is stopped with the bar.
void XpProgressbar::OnDestroy() { KillTweenSliderValue(); }

void XpProgressbar::SetSprites(const std::shared_ptr<engine::Sprite>& bg,
                               const std::shared_ptr<engine::Sprite>& fill) {
    _fill->SetSprite(fill);
    _bg->SetSprite(bg);
}

void XpProgressbar::Bind(engine::Binder& binder) {
    binder.Reference("_title", _title);
    binder.Reference("_slider", _slider);
    binder.Reference("_fill", _fill);
    binder.Reference("_bg", _bg);
    binder.Asset("_commonBg", _commonBg);
    binder.Asset("_commonFill", _commonFill);
    binder.Asset("_rareBg", _rareBg);
    binder.Asset("_rareFill", _rareFill);
    binder.Asset("_epicBg", _epicBg);
    binder.Asset("_epicFill", _epicFill);
    binder.Asset("_legendaryBg", _legendaryBg);
    binder.Asset("_legendaryFill", _legendaryFill);
}

}  // namespace kestrune::ui
