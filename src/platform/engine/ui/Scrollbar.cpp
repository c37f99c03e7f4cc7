/*
 * Keeps the raw position clamped to 0..1 and rounds it to a step only when it is read, so the
 * stored and the reported value can differ. Value changes from code and from drags meet in Set,
 * which stores, moves the handle and then notifies. A drag needs its calls in order: OnBeginDrag
 * records where the handle was grabbed, and OnDrag subtracts that offset before it turns the
 * pointer's place on the handle's parent into a value.
 */
#include "platform/engine/ui/Scrollbar.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

RectTransform* Scrollbar::handleRect() const { return handleRect_.get(); }

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// The end points count as steps, so 5 steps make 4 intervals: 0.3 becomes round(1.2) / 4 = 0.25.
// The early return also keeps a count of 1 from dividing by zero.
float Scrollbar::Stepped(float value) const {
    if (numberOfSteps_ <= 1) return value;
    const float steps = static_cast<float>(numberOfSteps_ - 1);
    return std::round(value * steps) / steps;
}

float Scrollbar::value() const { return Stepped(value_); }
void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool sendCallback) {
    const float previous = this->value();
    value_ = Mathf::Clamp01(value);
    UpdateVisuals();
    if (sendCallback && this->value() != previous) onValueChanged_.Invoke(this->value());
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = std::max(0, steps);
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

int Scrollbar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (handle == nullptr) return;
    // The handle's near edge can travel only the part of the track the handle leaves free. Value
    // 0.25 with size 0.2 starts at 0.2 and ends at 0.4; reversed, it starts at 1 - 0.2 - 0.2 =
    // 0.6.
    float start = value() * (1.0f - size_);
    if (reversed()) start = 1.0f - start - size_;
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    (axis() == 0 ? anchorMin.x : anchorMin.y) = start;
    (axis() == 0 ? anchorMax.x : anchorMax.y) = start + size_;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Stays zero when the press missed the handle, and OnDrag then centres the handle on the
    // pointer.
    dragOffset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (handle == nullptr || eventData.button != InputButton::Left) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition,
                                                           eventData.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handle, eventData.pressPosition, eventData.pressEventCamera(), local)) {
        dragOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    if (handle == nullptr || eventData.button != InputButton::Left || !IsActiveAndInteractable()) {
        return;
    }
    RectTransform* track = handle->parentRect();
    Vector2 local;
    if (track == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                track, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    const Rect r = track->rect();
    // Half of the handle's anchored length leads from its centre to its near corner; sizeDelta is
    // left out because the anchors don't cover it. On a track 100 wide with size 0.2, a pointer 60
    // from the left gives corner 50 and value 50 / 80 = 0.625.
    const Vector2 handleCorner =
        local - dragOffset_ - r.position() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float remaining = (axis() == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0.0f) return;
    const float moved = (axis() == 0 ? handleCorner.x : handleCorner.y) / remaining;
    Set(reversed() ? 1.0f - moved : moved, true);
}

void Scrollbar::RegisterComponent() {
    ComponentRegistry::Register<Scrollbar>("Scrollbar", [](Scrollbar& bar, Binder& b) {
        BindSelectable(bar, b);
        b.Field("value", bar.value_);
        b.Field("size", bar.size_);
        b.Field("numberOfSteps", bar.numberOfSteps_);
        BindFields::EnumField(b, "direction", bar.direction_,
                              {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        BindFields::OptionalReference(b, "handleRect", bar.handleRect_);
    });
}

}  // namespace engine
