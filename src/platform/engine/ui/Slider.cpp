/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle, either
 * of which may be absent. Value changes from code and from the pointer end in Set, which clamps,
 * stores, redraws and then notifies. UpdateDrag turns a pointer position into a fraction and then
 * a value, while UpdateVisuals goes from value to fraction to anchors. Both use axis and reversed,
 * so the handle follows the pointer in each direction.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the limits without notifying. Set returns early when nothing
    // changes, so the redraw below is needed as well.
    Set(value_, false);
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // The fraction depends on the limits even when the value stays put: 5 in 0..10 sits at 0.5,
    // but raising the minimum to 4 moves it to 1/6.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

// Sorts the limits first, so a minimum above the maximum still gives a usable range. Such a slider
// runs backwards: with limits 10 and 0, fraction 0.25 stands for 7.5.
float Slider::ClampValue(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(value, low, high);
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

// Rounds on reading too, because value_ can be bound with a fraction and keeps it until Set has
// run.
float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool sendCallback) {
    const float clamped = ClampValue(value);
    // An unchanged value ends here, so a listener that writes the same value back doesn't set off
    // another round of callbacks.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Limits that nearly coincide leave no range to divide by, so the slider reads as empty.
    if (Mathf::Approximately(minValue_, maxValue_, 1e-7f)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    // With limits 20 and 60, 0.25 becomes 30. The fraction is clamped first, which is why the
    // unclamped interpolation can't leave the range.
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(value)));
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float filled = normalizedValue();
    const int along = axis();
    // The fill stretches from the starting edge to the value: at 0.3 it spans 0 to 0.3, or 0.7 to
    // 1 when reversed. The other axis keeps the full 0 to 1.
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        if (reversed()) {
            (along == 0 ? anchorMin.x : anchorMin.y) = 1.0f - filled;
        } else {
            (along == 0 ? anchorMax.x : anchorMax.y) = filled;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Both anchors share one point along the axis, so the handle moves with the value but its
        // length doesn't change with it.
        const float at = reversed() ? 1.0f - filled : filled;
        (along == 0 ? anchorMin.x : anchorMin.y) = at;
        (along == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    RectTransform* fill = fillRect_.get();
    // The handle's parent defines the draggable area; the fill's parent is used only when there is
    // no handle.
    RectTransform* area =
        handle != nullptr ? handle->parentRect() : (fill != nullptr ? fill->parentRect() : nullptr);
    if (area == nullptr) return;
    const Rect r = area->rect();
    const float span = axis() == 0 ? r.width : r.height;
    if (span <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    // Measures from the area's low edge, as local coordinates needn't start there. With xMin -100
    // and width 200, local x 50 gives 150 / 200 = 0.75, or 0.25 when reversed. Clamping holds the
    // slider at its end when the pointer leaves the area.
    const float offset = axis() == 0 ? local.x - r.xMin() : local.y - r.yMin();
    const float fraction = Mathf::Clamp01(offset / span);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pointer on the press itself, before there is any drag.
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider that is disabled in the middle of a drag stops
    // following the pointer.
    if (eventData.button != InputButton::Left || !IsActiveAndInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::RegisterComponent() {
    ComponentRegistry::Register<Slider>("Slider", [](Slider& slider, Binder& b) {
        BindSelectable(slider, b);
        b.Field("minValue", slider.minValue_);
        b.Field("maxValue", slider.maxValue_);
        b.Field("wholeNumbers", slider.wholeNumbers_);
        // Binds the raw value without clamping or notifying; the Set call in OnEnable applies the
        // limits.
        b.Field("value", slider.value_);
        BindFields::EnumField(b, "direction", slider.direction_,
                              {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        BindFields::OptionalReference(b, "fillRect", slider.fillRect_);
        BindFields::OptionalReference(b, "handleRect", slider.handleRect_);
    });
}

}  // namespace engine
