#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// The notice that a purchase paid earlier has now been credited, with the texts of the locale
// group windows.restorePurchase. A tap on the dim layer does not close it. However it closes (its
// buttons, the back key, a swipe), the on-close callback runs once, after the window has gone:
// the reward presentation of the purchase follows from it. It logs no analytics.
//
// Template fields: "_title", "_description", "_btnText" (labels), "_closeBtn" (a DummyBtn),
// "_btn" (a TextBtn).
class RestorePurchaseWindow : public Window {
public:
    static constexpr const char* TemplateName = "RestorePurchase";

    static void RegisterComponent();

    // Reads the texts from the loaded locale; without one the labels stay as the template has
    // them.
    void Preload(Action onClose);

    // Every way out ends here; the on-close callback runs after onDone's window is gone.
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _btn;
    engine::Ref<engine::Text> _btnText;
    Action _onClose;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _btnHandle = 0;
};

}  // namespace kestrune::ui
