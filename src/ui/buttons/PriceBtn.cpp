/*
 * Extends the text button with an optional price that follows its colours, and reports presses
 * through the animation hooks. Without a price, the colour and layout calls still work for the
 * label.
 */
#include "ui/buttons/PriceBtn.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/rewards/UiPrice.h"

namespace kestrune::ui {

void PriceBtn::RegisterComponent() { engine::ComponentRegistry::Register<PriceBtn>("PriceBtn"); }

ui::UiPrice* PriceBtn::UiPrice() const { return _uiPrice.get(); }

void PriceBtn::SetPrice(const Price& price, UiFactory& uiFactory) {
    if (_uiPrice) _uiPrice->Load(price, uiFactory, 1);
    ReloadLayout();
}

void PriceBtn::SetNormalState() {
    TextBtn::SetNormalState();
    // The count is checked as well as the price, since either may be null.
    if (_uiPrice && _uiPrice->Count() != nullptr) _uiPrice->Count()->SetColor(_normalStateTextColor);
}

void PriceBtn::SetDisableState(bool needLock) {
    TextBtn::SetDisableState(needLock);
    if (_uiPrice && _uiPrice->Count() != nullptr) {
        _uiPrice->Count()->SetColor(_disableStateTectColor);
    }
}

void PriceBtn::Bind(engine::Binder& binder) {
    TextBtn::Bind(binder);
    engine::BindFields::OptionalReference(binder, "_uiPrice", _uiPrice);
}

// The event is raised after the base call, so it goes out even when there is no graphic to scale.
// BaseBtn's pointer handlers call this hook only while the button is interactable.
void PriceBtn::AnimationDown() {
    TextBtn::AnimationDown();
    OnPressDown.Raise(true);
}

void PriceBtn::AnimationUp() {
    TextBtn::AnimationUp();
    OnPressDown.Raise(false);
}

}  // namespace kestrune::ui
