#pragma once

#include "platform/engine/math/Color.h"
#include "ui/buttons/StateBtn.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace kestrune::ui {

// A state button with a label whose colour follows the state, and a third, special look that
// stays interactable.
//
// Template fields: "_text" (optional), "_normalStateTextColor", "_disableStateTectColor",
// "_specialState" (a sprite, which SetSpecialState needs).
class TextBtn : public StateBtn {
public:
    static void RegisterComponent();

    void SetNormalState() override;
    void SetDisableState(bool needLock) override;
    void SetText(const std::string& text);
    // The special sprite, unlocked.
    void SetSpecialState();

    void Bind(engine::Binder& binder) override;

protected:
    void PerformOnStart() override;

    engine::Ref<engine::Text> _text;
    engine::Color _normalStateTextColor = engine::Color::white();
    engine::Color _disableStateTectColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> _specialState;
};

}  // namespace kestrune::ui
