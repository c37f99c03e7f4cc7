#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/hud/Panel.h"

#include <functional>
#include <optional>

namespace engine {
class Binder;
}

namespace kestrune::ui {

// A HUD panel that is no more than a button with a click action.
//
// Template fields: "_button" (a DummyBtn).
class ButtonPanel : public Panel {
public:
    using Action = std::function<void()>;

    // Stores the action and listens to the button; a second Load replaces the first.
    virtual void Load(Action onBtnClick);
    void Show();
    void Hide();
    void Lock();
    void Unlock();

    virtual void Bind(engine::Binder& binder);

protected:
    void PerformDispose() override;
    void OnDestroy() override;

    engine::Ref<DummyBtn> _button;
    Action _onBtnClick;

private:
    void OnBtnClick();

    std::optional<BaseBtn::ListenerHandle> _listener;
};

}  // namespace kestrune::ui
