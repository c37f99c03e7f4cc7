#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>

namespace engine {

// A Transform laid out inside its parent's rectangle. The anchors are fractions of the parent's
// rect; the rect's size is the anchors' span plus sizeDelta, and the pivot (a fraction of the
// own rect) sits at anchoredPosition from the anchor point the pivot picks between the anchors.
// Without a parent rect (a root, or a plain Transform parent) the parent rect is a zero rect at
// the origin, so the size is sizeDelta.
//
// The local position stays the source of truth for where the rect is, so moving it as a plain
// Transform (localPosition, position) moves its anchoredPosition too. When a parent's rect
// changes, the children keep their anchoredPosition and anchors; those whose size changes hear
// OnRectTransformDimensionsChange (on their scripts), and so on down the tree.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchorMax);
    // Keeps anchoredPosition, so the rect moves around its new pivot.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Corners of the rect relative to the anchor corners (lower left, upper right).
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rect in this transform's local space: the pivot is the origin.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets sizeDelta so that the rect has `size` on that axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent as a rect transform, or null.
    RectTransform* parentRect() const;

    // The object's rect transform, replacing its plain Transform first when it has none (UI
    // components need one). Null for a destroyed object.
    static RectTransform* Require(GameObject* object);

protected:
    using Transform::OnParentChanged;
    void OnBeforeParentChange() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    // The parent's rect now, and what this rect's size and anchor point are inside one.
    Rect ParentRectNow() const;
    Vector2 SizeIn(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    const Rect& CachedParentRect() const;
    void SetLocalXY(Vector2 xy);
    // Applies a change of anchors, pivot or size while anchoredPosition stays.
    template <class Change>
    void ChangeKeepingPosition(Change change);
    // Brings the local position in line with the parent's current rect (anchoredPosition
    // stays); then tells about and passes on a size change.
    void SyncWithParent();
    void AfterRectChange(Vector2 oldSize, Vector2 oldPivot);
    void NotifyDimensionsChanged();
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The parent rect the local position was last laid out against.
    mutable Rect parentRect_;
    mutable bool parentRectKnown_ = false;
};

}  // namespace engine
