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

// The notice of a reward that an administrator granted, with the caller's title and text. Its
// open button runs the callback after the hide (the caller opens the chest reward window);
// back and a swipe down close it without the callback; the dim layer does not close it.
//
// Template fields: those of Window; the references "_title", "_description", "_openBtn".
class AdminRewardWindow : public Window {
public:
    static constexpr const char* TemplateName = "AdminReward";

    static void RegisterComponent();

    void Preload(const std::string& title, const std::string& description,
                 Action openNowClickCallback);

    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _openBtn;
    Action _openNowClickCallback;
    BaseBtn::ListenerHandle _openBtnHandle = 0;
};

}  // namespace kestrune::ui
