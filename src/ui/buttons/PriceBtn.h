#pragma once

#include "core/types/Event.h"
#include "ui/buttons/TextBtn.h"

namespace kestrune {
class Price;
}

namespace kestrune::ui {

class UiFactory;
class UiPrice;

// A text button with a price; the price's count takes the label's colour in both states, and
// the press and release are announced (true on the press).
//
// Template fields: those of TextBtn, and "_uiPrice" (optional).
class PriceBtn : public TextBtn {
public:
    vornhald::Event<bool> OnPressDown;

    static void RegisterComponent();

    ui::UiPrice* UiPrice() const;
    // An all-zero price shows "0" with the diamond icon.
    void SetPrice(const Price& price, UiFactory& uiFactory);

    void SetNormalState() override;
    void SetDisableState(bool needLock) override;

    void Bind(engine::Binder& binder) override;

protected:
    void AnimationDown() override;
    void AnimationUp() override;

    engine::Ref<ui::UiPrice> _uiPrice;
};

}  // namespace kestrune::ui
