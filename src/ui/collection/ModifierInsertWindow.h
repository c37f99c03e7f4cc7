#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace engine {
class Binder;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// Asks whether to insert one modifier: "Name " and the modifier's id; the insert button runs
// onInsertClick and hides the window, the close button hides it. Nothing opens it.
//
// Template fields: those of Window; the references "_name", "_insertBtn", "_closeBtn".
class ModifierInsertWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(std::int32_t modifierId, Action onInsertClick);
    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<DummyBtn> _insertBtn;
    engine::Ref<DummyBtn> _closeBtn;
    std::int32_t _modifierId = 0;
    Action _onInsertClick;
    BaseBtn::ListenerHandle _insertHandle = 0;
    BaseBtn::ListenerHandle _closeHandle = 0;
};

}  // namespace kestrune::ui
