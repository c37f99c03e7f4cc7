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

// The notice that a store purchase did not go through, with the texts of the locale group
// windows.buyCancelAlert. Both buttons, the back key and the dim layer close it with the
// on-close callback. It logs no analytics.
//
// Template fields: "_title", "_description", "_btnText" (labels), "_closeBtn" (a DummyBtn),
// "_btn" (a TextBtn).
class BuyCancelAlertWindow : public Window {
public:
    static void RegisterComponent();

    // Reads the texts from the loaded locale; without one the labels stay as the template has
    // them.
    void Preload(Action onClose);

    void GoBack() override { OnCloseBtnClick(); }
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnCloseBtnClick();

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
