#pragma once

#include "app/analytics/AnalyticsEnums.h"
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

// A message with one button. The corner close button, the main button, the back key and the dim
// layer all close it with the on-close callback, so that an opener waiting for it goes on
// whichever way the player dismisses it; an alert the dim layer does not close (the
// application-version error) refuses the back key too. An alert with an
// analytics place logs a pop-up "open" when its texts are set and a "close" on every Hide.
//
// Template fields: "_title", "_description", "_btnText" (labels), "_closeBtn" (a DummyBtn),
// "_btn" (a TextBtn).
class AlertWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(const std::string& title, const std::string& description,
                 const std::string& btnText, Action onClose, PopUpPlace place);
    void SetActiveCloseBtn(bool isShowCloseBtn);
    void SetCloseByHider(bool closeByHider);

    void Hide(Action onDone) override;
    void GoBack() override;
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
    PopUpPlace _place = PopUpPlace::None;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _btnHandle = 0;
};

}  // namespace kestrune::ui
