#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace kestrune::ui {

class TextBtn;

// The age gate of a new player: an age set on a slider (its range is the template's). Confirm
// logs the age; above 17 it stores the age and closes with the on-close callback that the
// preloading state waits for, otherwise an alert opens above it and the player may try again.
// Only the confirm button closes it: the back key, a downward swipe and the dim layer do
// nothing here.
//
// Template fields: "_title", "_subtitle", "_ageText", "_privacy" (labels), "_confirmBtn" (a
// TextBtn), "_slider" (an engine slider).
class WelcomeWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(Action onClose);

    void Load() override;
    void GoBack() override;
    void OnSwipe(Swipe direction) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnSliderValueChange(float value);
    void ConfirmBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _subtitle;
    engine::Ref<TextBtn> _confirmBtn;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _ageText;
    engine::Ref<engine::Text> _privacy;
    Action _onClose;
    BaseBtn::ListenerHandle _confirmHandle = 0;
    engine::UIEvent<float>::Handle _sliderHandle = 0;
};

}  // namespace kestrune::ui
