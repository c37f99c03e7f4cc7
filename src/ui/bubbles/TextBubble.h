#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "ui/bubbles/BubbleSupport.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Binder;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;

// A text bubble that its host makes for one tap (the template "TextBubble" through the UI
// factory) and that destroys itself when its out-animation ends. Show opens it again while it
// is visible; it closes on a tap on it, on any pointer release (also during its in-animation)
// and after the client setting bubbleDelay. Its body is placed toward the middle of the screen.
//
// Template fields: "_animator" (states "bubble_in" and "bubble_end", whose end events call
// OnShowDone and OnHideDone), "_text", "_bubble" (the tap area), "_content" (the placed rect),
// "_contentImage" and "_tail" (the body and its pointer, tinted by SetColor).
class TextBubble : public engine::Script, public engine::IAnimationEventHandler {
public:
    static void RegisterComponent();

    // The text, hidden, at positionShow, untinted.
    void Load(const std::string& text, engine::Vector2 positionShow);
    void SetColor(engine::Color color);
    void Show();
    void Hide();
    void OnShowDone() {}
    void OnHideDone();
    void Dispose();
    void SetPosition();

    void OnAnimationEvent(const engine::AnimationEventData& event) override;
    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _text;
    engine::Ref<DummyBtn> _bubble;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Image> _contentImage;
    engine::Ref<engine::Image> _tail;
    // The tap area's hide listener, the auto-hide timer and the frame of the last show.
    BubbleSupport _autoHide;
};

}  // namespace kestrune::ui
