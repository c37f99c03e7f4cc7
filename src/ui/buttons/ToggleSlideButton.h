#pragma once

#include "ui/buttons/BaseBtn.h"

#include <memory>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune::ui {

// An on/off switch with a sliding knob; on at first. A click flips it before the listeners
// run, so they read the new state.
//
// Template fields: "_background" (shown while on), "_toggle" (the knob), "_leftGuiding" and
// "_rightGuiding" (marks whose local x are the knob's off and on positions).
class ToggleSlideButton : public BaseBtn {
public:
    static constexpr float TOGGLE_ANIM_DURATION = 0.1f;

    static void RegisterComponent();

    void Init(bool isActive);
    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool value);
    void UpdateView();
    // On: the background shown, the knob slides right.
    void SetEnabledState();
    // Off: the background hidden, the knob slides left.
    void SetDisabledState();

    void Bind(engine::Binder& binder) override;

protected:
    void PerformOnClick() override;
    void OnDestroy() override;

private:
    void SlideKnob(float x, const char* label);

    bool _isToggled = true;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _toggle;
    engine::Ref<engine::Transform> _leftGuiding;
    engine::Ref<engine::Transform> _rightGuiding;
    std::shared_ptr<tween::Tween> _tween;
};

}  // namespace kestrune::ui
