#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "ui/bubbles/BubbleSupport.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Binder;
class HorizontalLayoutGroup;
class Text;
class Transform;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// The modification window's note on mutagens. Part of its host's template; Show toggles it. It
// closes on a tap on it, on any pointer release (also during its in-animation) and after the
// client setting bubbleDelay.
//
// Template fields: "_animator" (states "bubble_in" and "bubble_end", whose end events call
// OnShowDone and OnHideDone), "_content", "_bubble" (the tap area), "_horizontalLayoutGroup",
// "_description".
class MutagenBubble : public engine::Script, public engine::IAnimationEventHandler {
public:
    static void RegisterComponent();

    void Load(const std::string& text);
    void Show();
    void Hide();
    void OnShowDone();
    void OnHideDone();
    void Dispose();

    void OnAnimationEvent(const engine::AnimationEventData& event) override;
    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _content;
    engine::Ref<DummyBtn> _bubble;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<engine::Text> _description;
    // The tap area's hide listener, the auto-hide timer and the frame of the last show.
    BubbleSupport _autoHide;
};

}  // namespace kestrune::ui
