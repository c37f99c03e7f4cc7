#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <string>

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// A question with an OK and a cancel button; the corner close button acts as cancel. It also
// serves as the game-exit question, which logs pop-up analytics under the place Exit: "open"
// when its texts are set, "close" on every Hide. The back key and the dim layer close it
// as cancel, so that an opener waiting for an answer gets one; the game-exit question takes
// them as "continue" instead (leaving the game takes a button). A confirmation the dim layer
// does not close (the library update) refuses the back key too: it needs a button.
//
// Template fields: "_title", "_description", "_okBtnText", "_cancelBtnText" (labels),
// "_closeBtn" (a DummyBtn), "_okBtn", "_cancelBtn" (TextBtns).
class ConfirmWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(const std::string& title, const std::string& description,
                 const std::string& okBtnText, const std::string& cancelBtnText, Action okCallback,
                 Action cancelCallback, bool isExitWindow);
    void SetCloseByHider(bool closeByHider);

    void Hide(Action onDone) override;
    void GoBack() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<engine::Text> _okBtnText;
    engine::Ref<engine::Text> _cancelBtnText;
    Action _okCallback;
    Action _cancelCallback;
    bool _isExitWindow = false;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _okBtnHandle = 0;
    BaseBtn::ListenerHandle _cancelBtnHandle = 0;
};

}  // namespace kestrune::ui
