/*
 * Shows one random message out of a list and puts the bubble on the side of its parent that faces
 * the middle of the screen. Load picks the text, places the body and tails, switches the object on
 * and records the frame. From the next frame on, a pointer release makes Update hide it at once,
 * without an animation. The object is kept, so Load can be called again.
 */
#include "ui/bubbles/WhiningBubble.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/bubbles/BubbleSupport.h"

#include <cstdint>
#include <vector>

namespace kestrune::ui {
namespace {

// Keeps empty pieces: "a||b" gives "a", "" and "b". Text without the separator comes back as one
// piece, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void SetAnchoredX(engine::RectTransform* rect, float x) {
    if (rect == nullptr) return;
    // Read first so that the tail's y stays as the template set it.
    engine::Vector2 position = rect->anchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
}

}  // namespace

void WhiningBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<WhiningBubble>("WhiningBubble");
}

void WhiningBubble::Load(const std::string& messages) {
    const std::vector<std::string> pieces = Split(messages, '|');
    // The upper bound is exclusive: three pieces give an index from 0 to 2. Split returns at least
    // one piece, so the range is not empty.
    const auto index = engine::Random::Range(0, static_cast<std::int32_t>(pieces.size()));
    _whiningMessage->SetText(pieces[static_cast<std::size_t>(index)]);
    Place();
    gameObject()->SetActive(true);
    // Only the frame is recorded; Arm is not used, so this bubble has no timer and no tap
    // listener.
    _release.MarkShown();
}

void WhiningBubble::Hide() { gameObject()->SetActive(false); }

void WhiningBubble::Bind(engine::Binder& binder) {
    binder.Reference("_content", _content);
    binder.Reference("_whiningMessage", _whiningMessage);
    binder.Reference("_upTail", _upTail);
    binder.Reference("_downTail", _downTail);
    binder.Field("_horLeftTailXpos", _horLeftTailXpos);
    binder.Field("_horMidTailXpos", _horMidTailXpos);
    binder.Field("_horRightTailXpos", _horRightTailXpos);
    binder.Field("_horLeftPosition", _horLeftPosition);
    binder.Field("_horMidPosition", _horMidPosition);
    binder.Field("_horRightPosition", _horRightPosition);
    binder.Field("_vertUpPosition", _vertUpPosition);
    binder.Field("_vertDownPosition", _vertDownPosition);
}

void WhiningBubble::Update() {
    if (_release.PointerReleasedSinceShown()) Hide();
}

void WhiningBubble::Place() {
    engine::Transform* parent = transform()->parent();
    // The parent's position decides the side, because the bubble's own offset from it would shift
    // the result.
    engine::Vector3 point = parent != nullptr ? parent->position() : transform()->position();
    if (engine::Camera* camera = engine::Camera::main()) point = camera->WorldToScreenPoint(point);

    const int x = static_cast<int>(point.x);
    const int halfWidth = engine::Screen::width() / 2;
    // These values stand when the point is exactly in the middle. With a width of 1080 that is x
    // 540; 200 takes the left set and 900 the right set.
    float tailX = _horMidTailXpos;
    float bodyX = _horMidPosition;
    float pivotX = 0.5f;
    if (x < halfWidth) {
        tailX = _horLeftTailXpos;
        bodyX = _horLeftPosition;
        pivotX = 0.0f;
    } else if (x > halfWidth) {
        tailX = _horRightTailXpos;
        bodyX = _horRightPosition;
        pivotX = 1.0f;
    }
    // Both tails get the x, although only one of them is shown below.
    SetAnchoredX(_upTail.get(), tailX);
    SetAnchoredX(_downTail.get(), tailX);

    // With a height of 1920, a point at y 1500 is in the upper half: the up tail shows and the
    // body uses _vertDownPosition. Exactly 960 counts as the lower half.
    const bool upperHalf = point.y > static_cast<float>(engine::Screen::height()) / 2.0f;
    const float bodyY = upperHalf ? _vertDownPosition : _vertUpPosition;
    if (_upTail) _upTail->gameObject()->SetActive(upperHalf);
    if (_downTail) _downTail->gameObject()->SetActive(!upperHalf);

    auto* body = dynamic_cast<engine::RectTransform*>(_content.get());
    if (body == nullptr) return;
    // A pivot y of 1 makes the body extend downward from its anchored point and 0 upward, so
    // longer text grows away from the nearer screen edge.
    body->SetPivot({pivotX, upperHalf ? 1.0f : 0.0f});
    body->SetAnchoredPosition({bodyX, bodyY});
}

}  // namespace kestrune::ui
