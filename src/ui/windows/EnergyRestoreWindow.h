#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>

namespace engine {
class Text;
}

namespace kestrune {
class EnergyController;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// Confirms that energy was refilled, with the maximum. Its buttons close it; the opener's
// callback runs as it starts to close, whichever way.
//
// Template fields: those of the window, "_title", "_description" (labels), "_closeBtn" (a
// DummyBtn), "_cancelBtn" (a TextBtn), "_maxCount" (a label).
class EnergyRestoreWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(std::shared_ptr<kestrune::EnergyController> energyController, Action onClose);
    void Load() override;
    void Hide(Action onDone) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<engine::Text> _maxCount;
    std::shared_ptr<kestrune::EnergyController> _energyController;
    Action _onClose;
    bool _closeReported = false;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
};

}  // namespace kestrune::ui
