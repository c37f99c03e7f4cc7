#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// Asks whether to leave the running dungeon battle. Close hides the window, then runs onClose;
// confirm hides it, then runs onOk (each once the hide animation has ended).
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn",
// "_btn" (the confirm TextBtn), "_btnText".
class DungeonCancelAlertWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonCancelAlert";

    static void RegisterComponent();

    void Preload(Action onOk, Action onClose);
    void Load() override;
    void OnOkBtnClick();
    void OnCloseBtnClick();
    // A close without a choice is the close button.
    void GoBack() override;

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
    Action _onOk;
    Action _onClose;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
