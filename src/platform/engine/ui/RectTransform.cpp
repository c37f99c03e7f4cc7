/*
 * Computes a rect from anchors, pivot and sizeDelta against a cached copy of the parent's rect,
 * and keeps the stored local position consistent with it. Setters for anchors, pivot and size go
 * through ChangeKeepingPosition, which holds anchoredPosition and then calls AfterRectChange. That
 * notifies the object's scripts of a new size and has child rects run SyncWithParent, which can
 * repeat the process a level down. The old parent rect has to be read before the cache is
 * overwritten, because anchoredPosition is derived from it and not stored.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"

namespace engine {

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

RectTransform* RectTransform::Require(GameObject* object) {
    if (object == nullptr || !object->IsAlive()) return nullptr;
    // The cast tells a rect transform from a plain one, so a repeated call returns the existing
    // one and adds nothing.
    if (auto* existing = dynamic_cast<RectTransform*>(object->transform())) return existing;
    return object->AddComponent<RectTransform>().get();
}

Rect RectTransform::ParentRectNow() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect() : Rect{};
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 * 0.5 +
// 20 = 220. When both anchors coincide, the span is zero and sizeDelta alone is the size.
Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The pivot interpolates between the anchors: anchors 0.25 and 0.75 with pivot 0.5 pick 0.5, which
// is x = 0 in a parent reaching from -200 to 200.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

// Filled on first use and then kept even if the parent changes, until SyncWithParent or
// OnParentChanged replaces it. Layout reads must use this copy, since the local position was set
// against it; a fresher parent rect would make anchoredPosition appear to jump.
const Rect& RectTransform::CachedParentRect() const {
    if (!parentRectKnown_) {
        parentRect_ = ParentRectNow();
        parentRectKnown_ = true;
    }
    return parentRect_;
}

void RectTransform::SetLocalXY(Vector2 xy) {
    localPosition_.x = xy.x;
    localPosition_.y = xy.y;
}

Rect RectTransform::rect() const {
    const Vector2 size = SizeIn(CachedParentRect());
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition_) - AnchorReference(CachedParentRect());
}

// The size does not depend on the position, so neither scripts nor children need to hear of this.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetLocalXY(AnchorReference(CachedParentRect()) + position);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 xy = anchoredPosition();
    return {xy.x, xy.y, localPosition_.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    SetAnchoredPosition(Vector2(position));
    localPosition_.z = position.z;
}

// The position, size and pivot are captured before change() runs, since all of them are derived
// from the fields it edits. Afterwards the anchor point is computed anew and the old
// anchoredPosition is added to it, so the local position moves by as much as the anchor point did.
template <class Change>
void RectTransform::ChangeKeepingPosition(Change change) {
    const Vector2 position = anchoredPosition();
    const Vector2 oldSize = rect().size();
    const Vector2 oldPivot = pivot_;
    change();
    SetLocalXY(AnchorReference(CachedParentRect()) + position);
    AfterRectChange(oldSize, oldPivot);
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    if (anchorMin == anchorMin_) return;
    ChangeKeepingPosition([&] { anchorMin_ = anchorMin; });
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    if (anchorMax == anchorMax_) return;
    ChangeKeepingPosition([&] { anchorMax_ = anchorMax; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    ChangeKeepingPosition([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    ChangeKeepingPosition([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower left corner while offsetMax stays put. With pivot 0.5, sizeDelta 100 and
// position 0, raising the offset from -50 to -30 gives a shift of 20, sizeDelta 80 and position
// 10, so the upper side is still at 50. The shift is taken first because offsetMin depends on
// sizeDelta.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 shift = offset - offsetMin();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(position);
}

// Mirror case of SetOffsetMin: the size grows by the shift and the position moves by the pivot's
// share of it, which leaves offsetMin unchanged.
void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(shift, pivot_);
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = CachedParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // SizeIn solved for sizeDelta: 220 wanted in a parent of 400 with an anchor span of 0.5
        // gives 20.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 delta = sizeDelta_;
    Vector2 position = anchoredPosition();
    float& minOnAxis = vertical ? anchorMin.y : anchorMin.x;
    float& maxOnAxis = vertical ? anchorMax.y : anchorMax.x;
    float& sizeOnAxis = vertical ? delta.y : delta.x;
    float& positionOnAxis = vertical ? position.y : position.x;
    const float pivotOnAxis = vertical ? pivot_.y : pivot_.x;
    // Both anchors meet on the edge, so the parent adds nothing to the size and sizeDelta can be
    // set to the size itself.
    minOnAxis = anchor;
    maxOnAxis = anchor;
    sizeOnAxis = size;
    // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, which puts
    // the right side 10 inside the parent.
    positionOnAxis = fromEnd ? -inset - size * (1.0f - pivotOnAxis) : inset + size * pivotOnAxis;
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetSizeDelta(delta);
    // Has to come last: the setters above keep the old anchoredPosition.
    SetAnchoredPosition(position);
}

void RectTransform::SyncWithParent() {
    // A copy, not a reference, because the cache behind it is overwritten below while the old
    // values are still needed.
    const Rect oldParent = CachedParentRect();
    const Vector2 position = Vector2(localPosition_) - AnchorReference(oldParent);
    const Vector2 oldSize = SizeIn(oldParent);
    parentRect_ = ParentRectNow();
    SetLocalXY(AnchorReference(parentRect_) + position);
    AfterRectChange(oldSize, pivot_);
}

// Without this, a transform whose layout was not read before would fill its cache from the new
// parent, and its old anchoredPosition would be lost.
void RectTransform::OnBeforeParentChange() {
    // The local position is laid out against the parent that is about to go.
    CachedParentRect();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        // The world position was kept, so anchoredPosition follows from it in the new parent.
        const Vector2 oldSize = SizeIn(CachedParentRect());
        parentRect_ = ParentRectNow();
        AfterRectChange(oldSize, pivot_);
    } else {
        SyncWithParent();
    }
    Transform::OnParentChanged(worldPositionStays);
}

// A pivot change alone also reaches the children, because this rect's minimum, which their anchor
// points build on, moves with the pivot. A child that is moved but not resized stops the pass
// there, as its own subtree sees the same parent rect.
void RectTransform::AfterRectChange(Vector2 oldSize, Vector2 oldPivot) {
    const bool resized = !(rect().size() == oldSize);
    if (resized) NotifyDimensionsChanged();
    if (resized || !(pivot_ == oldPivot)) SyncChildren();
}

void RectTransform::SyncChildren() {
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->SyncWithParent();
    }
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* object = gameObject();
    if (object == nullptr || !object->IsAlive()) return;
    for (Script* script : object->GetComponents<Script>()) {
        // Tested right before the call, since an earlier callback in this loop may have disabled
        // or destroyed a later script.
        if (!script->IsAlive() || !script->isActiveAndEnabled()) continue;
        CallbackGuard::Run("OnRectTransformDimensionsChange", script,
                           [script] { script->OnRectTransformDimensionsChange(); });
    }
}

}  // namespace engine
