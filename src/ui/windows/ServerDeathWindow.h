#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <string>

namespace engine {
class Text;
}

namespace kestrune::ui {

class TextBtn;

// The server cannot be used (server down, or the session ended): the window stays until the
// application quits. Neither the back key, a downward swipe nor the dim layer closes it; its
// exit button starts closing it and quits the application. Logs a pop-up "open" (place
// Dead_server) in Preload and "close" on every Hide.
//
// Template fields: "_title", "_description" (labels), "_exitBtn" (a TextBtn).
class ServerDeathWindow : public Window {
public:
    static void RegisterComponent();

    void Preload();
    void SetText(const std::string& title, const std::string& description,
                 const std::string& exitBtn);

    void Hide(Action onDone) override;
    void GoBack() override;
    void OnSwipe(Swipe direction) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnExitBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _exitBtn;
    BaseBtn::ListenerHandle _exitHandle = 0;
};

}  // namespace kestrune::ui
