#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/windows/BaseRateUsWindow.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class LightAnimation;
class TextBtn;

// The like window: a like button (a rating of 5) and a feedback button (a rating of 1) over
// light rays; either one detaches both and closes with the completion.
//
// Template fields: the base's, "_description", "_rateBtn", "_rateBtnText", "_feedbackBtn",
// "_feedbackBtnText" and "_lightAnimation".
class RateUs4Window : public BaseRateUsWindow {
public:
    using BaseRateUsWindow::Load;

    static void RegisterComponent();

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateHide(Action onDone) override;

private:
    void OnRateBtnClick();
    void OnFeedbackBtnClick();

    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _rateBtn;
    engine::Ref<engine::Text> _rateBtnText;
    engine::Ref<TextBtn> _feedbackBtn;
    engine::Ref<engine::Text> _feedbackBtnText;
    engine::Ref<LightAnimation> _lightAnimation;
    BaseBtn::ListenerHandle _rateHandle = 0;
    BaseBtn::ListenerHandle _feedbackHandle = 0;
};

}  // namespace kestrune::ui
