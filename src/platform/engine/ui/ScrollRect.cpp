/*
 * Scrolls a content rect behind a view rect by dragging, wheel, scrollbars or code. Input handlers
 * and setters move the content at once, while LateUpdate adds the motion over time: spring back,
 * glide and the velocity gathered from a drag. It then compares bounds and position with the
 * previous baseline and, on a difference, updates the scrollbars and raises the change event. The
 * decisions rest on cached view and content bounds, both in the view's local space, so
 * UpdateBounds has to run before CalculateOffset or any other use of them.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kEdgeTolerance = 0.001f;

// Picks x for axis 0 and y otherwise. The reference overload lets the per-axis loops below write
// to a component as well as read it.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards `target` (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target; the value then stops on it and the velocity becomes
    // zero. The division needs a non-zero deltaTime, which LateUpdate checks before calling.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

// How far a rubber band stretches when pulled `overStretching` past an edge of a view.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the pull and stays below the view size however far the pull
    // goes. Pulling 100 past the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Awake() { RectTransform::Require(gameObject()); }

// The listener handles are kept because OnDisable and the scrollbar setters need them to
// unsubscribe. Taking the baseline here means that the state at enabling is not itself reported as
// a change.
void ScrollRect::OnEnable() {
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        horizontalListener_ = bar->onValueChanged().AddListener(
            [this](float value) { SetHorizontalNormalizedPosition(value); });
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        verticalListener_ = bar->onValueChanged().AddListener(
            [this](float value) { SetVerticalNormalizedPosition(value); });
    }
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar_.get())
        bar->onValueChanged().RemoveListener(horizontalListener_);
    if (Scrollbar* bar = verticalScrollbar_.get())
        bar->onValueChanged().RemoveListener(verticalListener_);
    horizontalListener_ = 0;
    verticalListener_ = 0;
    // Drag and glide state is dropped so that neither resumes when the component is enabled again.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

RectTransform* ScrollRect::content() const { return content_.get(); }
// A new content or viewport is the baseline that later value changes are measured from.
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    UpdateBounds();
    UpdatePrevData();
}
RectTransform* ScrollRect::viewport() const { return viewport_.get(); }
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    UpdateBounds();
    UpdatePrevData();
}

// Without an assigned viewport the object's own rect is the view. Null is possible when the object
// has a plain transform; UpdateBounds then returns and leaves the bounds as they were.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.get()) return view;
    return dynamic_cast<RectTransform*>(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return horizontalScrollbar_.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return verticalScrollbar_.get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The handle belongs to the old bar, so it has to be removed before the reference and the
    // handle are replaced.
    if (Scrollbar* old = horizontalScrollbar_.get())
        old->onValueChanged().RemoveListener(horizontalListener_);
    horizontalScrollbar_ = scrollbar;
    horizontalListener_ = 0;
    // While disabled, the bar is just stored; OnEnable subscribes to it later.
    if (scrollbar != nullptr && isActiveAndEnabled()) {
        horizontalListener_ = scrollbar->onValueChanged().AddListener(
            [this](float value) { SetHorizontalNormalizedPosition(value); });
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = verticalScrollbar_.get())
        old->onValueChanged().RemoveListener(verticalListener_);
    verticalScrollbar_ = scrollbar;
    verticalListener_ = 0;
    if (scrollbar != nullptr && isActiveAndEnabled()) {
        verticalListener_ = scrollbar->onValueChanged().AddListener(
            [this](float value) { SetVerticalNormalizedPosition(value); });
    }
}

// Refreshes both cached boxes. The content's corners go through world space into the view's space,
// so a scaled or rotated content is measured by the box that encloses it there.
void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return;
    const Rect viewArea = view->rect();
    viewBounds_ = {viewArea.min(), viewArea.max()};
    const RectTransform* shown = content_.get();
    if (shown == nullptr) {
        contentBounds_ = {};
        return;
    }
    // Starting from the extreme float values lets the first corner set both limits.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : shown->GetWorldCorners()) {
        const Vector2 local(view->InverseTransformPoint(corner));
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    // Content smaller than the view counts as filling it, around the content's pivot.
    Vector2 size = high - low;
    Vector2 center = (low + high) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = shown->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (On(excess, axis) <= 0.0f) continue;
        // For a view from -100 to 100 and content from -20 to 100 with pivot 1, the excess is 80,
        // so the center moves from 40 to 0 and the box becomes -100 to 100. The edge at the pivot
        // stays where it was.
        On(center, axis) -= On(excess, axis) * (On(pivot, axis) - 0.5f);
        On(size, axis) = On(viewBounds_.size(), axis);
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Gives 0 when the lower or left edges of view and content meet and 1 when the opposite edges do.
// A view from -100 to 100 over content from -200 to 200 gives 100 / 200 = 0.5. Content pulled past
// an edge yields values outside 0 to 1.
float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    const float contentSize = On(contentBounds_.size(), axis);
    const float viewSize = On(viewBounds_.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return On(viewBounds_.min, axis) > On(contentBounds_.min, axis) ? 1.0f : 0.0f;
    }
    return (On(viewBounds_.min, axis) - On(contentBounds_.min, axis)) / (contentSize - viewSize);
}

// Inverse of NormalizedOnAxis: it finds where the content's minimum should be and shifts the local
// position by the difference. With the view minimum at -100, 200 hidden and value 0.25, the
// content's minimum goes to -150. The value is not clamped, and the horizontal and vertical
// switches are not consulted.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* shown = content_.get();
    if (shown == nullptr) return;
    UpdateBounds();
    const float hidden = On(contentBounds_.size(), axis) - On(viewBounds_.size(), axis);
    const float contentMin = On(viewBounds_.min, axis) - value * hidden;
    Vector3 local = shown->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float wanted = current + contentMin - On(contentBounds_.min, axis);
    // Tiny corrections are ignored, which also leaves a running glide alone.
    if (std::fabs(current - wanted) <= 0.01f) return;
    (axis == 0 ? local.x : local.y) = wanted;
    shown->SetLocalPosition(local);
    // A jump on this axis ends its glide, which would otherwise carry the content away from the
    // requested place.
    On(velocity_, axis) = 0.0f;
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

// Returns the correction that closes a gap between content and view if the content were moved by
// delta. For a view from -100 to 100 and content from -100 to 300, a delta of 30 puts the left
// edge at -70 and gives -30. Unrestricted movement and switched-off axes get no correction.
// UpdateBounds widens small content to the view's size, so a gap can open at one end of an axis
// but not at both.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vector2 low = contentBounds_.min + delta;
    const Vector2 high = contentBounds_.max + delta;
    if (horizontal_) {
        const float minOffset = viewBounds_.min.x - low.x;
        const float maxOffset = viewBounds_.max.x - high.x;
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minOffset = viewBounds_.min.y - low.y;
        const float maxOffset = viewBounds_.max.y - high.y;
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// A switched-off axis keeps its current coordinate, so callers can pass a full position without
// checking the switches.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* shown = content_.get();
    if (shown == nullptr) return;
    const Vector2 current = shown->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    shown->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* shown = content_.get();
    if (shown == nullptr) return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // With no time elapsed the motion is skipped, since the step divides by deltaTime, but changes
    // made elsewhere are still reported below.
    if (deltaTime > 0.0f) {
        if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
            Vector2 position = shown->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Out of bounds, the spring takes over from inertia on that axis and carries on
                // with the current velocity. A wheel event since the last update triples the
                // smoothing time, which softens the pull against the wheel.
                if (movementType_ == MovementType::Elastic && On(offset, axis) != 0.0f) {
                    float speed = On(velocity_, axis);
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    const float from = On(shown->anchoredPosition(), axis);
                    On(position, axis) =
                        SmoothDamp(from, from + On(offset, axis), speed, smoothTime, deltaTime);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    On(velocity_, axis) = speed;
                } else if (inertia_) {
                    // The rate is the share of speed left after one second, independent of frame
                    // rate: at 0.25, a speed of 100 falls to 50 after half a second. Speeds below
                    // 1 are cut to zero, as the decay alone would hardly ever end.
                    On(velocity_, axis) *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(On(velocity_, axis)) < 1.0f) On(velocity_, axis) = 0.0f;
                    On(position, axis) += On(velocity_, axis) * deltaTime;
                } else {
                    On(velocity_, axis) = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Measured for the planned position, so a glide stops at the edge and does not
                // first overshoot it.
                offset = CalculateOffset(position - shown->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Needs the position of the previous update, so it has to run before UpdatePrevData.
            // The blend smooths out jerky pointer moves: a 0.02 second frame takes over a fifth of
            // the fresh speed. This is the velocity the content glides with after release.
            const Vector2 fresh = (shown->anchoredPosition() - prevPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, fresh, deltaTime * 10.0f);
        }
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(shown->anchoredPosition() == prevPosition_)) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        // Runs after the handlers, so a move that one of them makes through the setters here is
        // already part of the new baseline and raises no second event.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar_.get() : verticalScrollbar_.get();
        if (bar == nullptr) continue;
        const float contentSize = On(contentBounds_.size(), axis);
        // The handle shows the visible share of the content and shrinks while it is overstretched:
        // a view of 200 over content of 400 gives 0.5, and 0.4 with an offset of 40. Empty content
        // gets a full handle.
        bar->SetSize(contentSize > 0.0f ? Mathf::Clamp01((On(viewBounds_.size(), axis) -
                                                          std::fabs(On(offset, axis))) /
                                                         contentSize)
                                        : 1.0f);
        // A notifying setter would call back into SetNormalizedOnAxis, which can move the content
        // and stop its glide.
        bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Pressing on gliding content stops it, even if no drag follows.
    velocity_ = Vector2::zero();
}

// Records the cursor in the view's space and the content's position; OnDrag works from this pair
// for the whole drag.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* shown = content_.get();
    Vector2 cursor;
    if (shown == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
        return;
    }
    UpdateBounds();
    // Computed from the start of the drag and not from the last event, so rounding and edge
    // corrections do not add up, and the content lines up with the cursor again once it returns
    // inside.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - shown->anchoredPosition());
    // First puts the content exactly on the edge; Elastic then gives part of the pull back. With
    // an offset of -30 in a 200 view, RubberDelta is about -15, so the content rests 15 past the
    // edge where the cursor asked for 30.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* shown = content_.get();
    if (!isActiveAndEnabled() || shown == nullptr) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel deltas count downwards; the UI counts upwards.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // When one axis can scroll, the stronger wheel component drives it, so a plain vertical
        // wheel also moves a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = shown->anchoredPosition() + delta * scrollSensitivity_;
    // Clamped stops at the edge here. Elastic may run past it and is pulled back by LateUpdate.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - shown->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::RegisterComponent() {
    // The keys are written out separately from the members, so renaming a member does not change
    // the key it is bound under.
    ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, Binder& b) {
        BindFields::OptionalReference(b, "content", s.content_);
        BindFields::OptionalReference(b, "viewport", s.viewport_);
        b.Field("horizontal", s.horizontal_);
        b.Field("vertical", s.vertical_);
        BindFields::EnumField(b, "movementType", s.movementType_,
                              {"Unrestricted", "Elastic", "Clamped"});
        b.Field("elasticity", s.elasticity_);
        b.Field("inertia", s.inertia_);
        b.Field("decelerationRate", s.decelerationRate_);
        b.Field("scrollSensitivity", s.scrollSensitivity_);
        BindFields::OptionalReference(b, "horizontalScrollbar", s.horizontalScrollbar_);
        BindFields::OptionalReference(b, "verticalScrollbar", s.verticalScrollbar_);
    });
}

}  // namespace engine
