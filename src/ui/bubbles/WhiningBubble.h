#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/bubbles/BubbleSupport.h"

#include <string>

namespace engine {
class Binder;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace kestrune::ui {

// A collection card's complaint: one of its messages in a label with a tail, placed by the
// card's side of the screen, shown at once and gone at the next pointer release anywhere.
// Part of the card's template.
//
// Template fields: "_content" (the placed body), "_whiningMessage", "_upTail", "_downTail", and
// the offsets "_horLeftTailXpos", "_horMidTailXpos", "_horRightTailXpos" (tail x for a card on
// the left half, at the middle, on the right half), "_horLeftPosition", "_horMidPosition",
// "_horRightPosition" (the matching body x), "_vertUpPosition", "_vertDownPosition" (body y
// for a card on the lower half and on the upper half).
class WhiningBubble : public engine::Script {
public:
    static void RegisterComponent();

    // One of the "|"-separated messages at random (a text without "|" whole), placed and shown.
    void Load(const std::string& messages);
    // Deactivates the bubble at once.
    void Hide();

    void Bind(engine::Binder& binder);

protected:
    void Update() override;

private:
    void Place();

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Text> _whiningMessage;
    engine::Ref<engine::RectTransform> _upTail;
    engine::Ref<engine::RectTransform> _downTail;
    float _horLeftTailXpos = 0.0f;
    float _horMidTailXpos = 0.0f;
    float _horRightTailXpos = 0.0f;
    float _horLeftPosition = 0.0f;
    float _horMidPosition = 0.0f;
    float _horRightPosition = 0.0f;
    float _vertUpPosition = 0.0f;
    float _vertDownPosition = 0.0f;
    BubbleSupport _release;
};

}  // namespace kestrune::ui
