#pragma once

#include "debug/nodes/CheatWidget.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Clears the engine's cache of downloaded asset bundles. Once in a hundred openings it asks in
// other words.
class ClearDataWidget : public CheatWidget {
public:
    static constexpr float AlternativeChance = 0.01f;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void OnApply();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _applyBtn;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Text> _description;
};

}  // namespace kestrune::debugging
