#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class TextBtn;

// The terms of use, or the privacy policy, in full. The confirm button, the back key and the
// dim layer close it with the on-close callback.
//
// Template fields: "_title", "_textContent" (labels), "_confirmBtn" (a TextBtn).
class TermOfUseWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(Action onClose, bool isPrivacyPolicy);

    void Load() override;
    // The back key and the dim layer close it as its confirm button does.
    void GoBack() override { ConfirmBtnClick(); }
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void ConfirmBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _textContent;
    engine::Ref<TextBtn> _confirmBtn;
    Action _onClose;
    bool _isPrivacyPolicy = false;
    BaseBtn::ListenerHandle _confirmHandle = 0;
};

}  // namespace kestrune::ui
