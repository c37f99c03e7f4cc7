#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class LightAnimation;
class TextBtn;

// The first-run consent to the privacy policy and the terms of use. Two buttons open either
// text on top of it; only its confirm button closes it, with the on-close callback that the
// loading state waits for: the back key, a downward swipe and the dim layer do nothing here.
//
// Template fields: "_title", "_privacy" (labels), "_termOfUseBtn", "_privacyPolicyBtn",
// "_confirmBtn" (TextBtns), "_lightAnimation" (the light rays behind the window).
class PrivacyPolicyWindow : public Window {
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
    void OpenTermOfUse();
    void OpenPrivacyPolicy();
    void ConfirmBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _privacy;
    engine::Ref<TextBtn> _termOfUseBtn;
    engine::Ref<TextBtn> _privacyPolicyBtn;
    engine::Ref<TextBtn> _confirmBtn;
    engine::Ref<LightAnimation> _lightAnimation;
    Action _onClose;
    BaseBtn::ListenerHandle _termOfUseHandle = 0;
    BaseBtn::ListenerHandle _privacyPolicyHandle = 0;
    BaseBtn::ListenerHandle _confirmHandle = 0;
};

}  // namespace kestrune::ui
