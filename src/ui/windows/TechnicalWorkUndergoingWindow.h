#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class TextBtn;

// The notice that maintenance work is under way. Its exit button closes it and opens the
// "Sorry" alert. Its texts, timer included, stay as the template has
// them. Logs a pop-up "open" (place Engineering_works) in Preload and "close" on every Hide.
//
// Template fields: "_title", "_description", "_timer" (labels), "_exitBtn" (a TextBtn).
class TechnicalWorkUndergoingWindow : public Window {
public:
    static void RegisterComponent();

    void Preload();
    // Nothing: the template's texts stay.
    void SetText() {}

    void Hide(Action onDone) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnExitBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _timer;
    engine::Ref<TextBtn> _exitBtn;
    BaseBtn::ListenerHandle _btnHandle = 0;
};

}  // namespace kestrune::ui
