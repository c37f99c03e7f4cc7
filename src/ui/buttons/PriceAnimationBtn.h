#pragma once

#include "platform/engine/math/Color.h"
#include "ui/buttons/StateBtn.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace tween {
class Sequence;
}

namespace kestrune {
class Price;
}

namespace kestrune::ui {

class UiFactory;
class UiPrice;

// A state button with a price whose count pulses once on every change of state, and a label
// made of a text and a time ("Open 01:20").
//
// Template fields: "_text", "_uiPrice" (both required), "_normalStateTextColor",
// "_disableStateTextPriceColor", "_disableStateTextColor".
class PriceAnimationBtn : public StateBtn {
public:
    static void RegisterComponent();

    // The label shows text, one space and the last time set.
    void SetText(const std::string& text);
    // The label shows the last text set, one space and time.
    void SetTime(const std::string& time);
    void SetPrice(const Price& price, UiFactory& uiFactory, std::int32_t defaultPrice);
    void SetNormalState() override;
    void SetDisableState(bool needLock) override;
    // The price count to 1.2 and back over 1 s.
    void ShowPulsationAnim();
    void KillSeqShowPulsation();
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<ui::UiPrice> _uiPrice;
    engine::Color _normalStateTextColor = engine::Color::white();
    engine::Color _disableStateTextPriceColor = engine::Color::white();
    engine::Color _disableStateTextColor = engine::Color::white();
    std::string _textTmp;
    std::string _timeTmp;
    std::shared_ptr<tween::Sequence> _showPulsationSequence;
};

}  // namespace kestrune::ui
