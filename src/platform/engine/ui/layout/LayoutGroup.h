#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/ILayoutGroup.h"

#include <vector>

namespace engine {

class Binder;
class RectTransform;

// Base of the layout groups: it places the active child rects that do not ignore layout
// (rectChildren, in sibling order) inside its own rect less the padding, and reports the size
// the children need as a layout element. Child rects it places are anchored at its top left.
//
// It asks for a rebuild when enabled or disabled, when its size or settings change, and when
// the set of its active children changed since the last layout (checked in each layout step).
class LayoutGroup : public Script, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    void SetDirty();

    // The engine's layout step: groups whose children changed ask for a rebuild.
    static void MarkGroupsWithChangedChildren();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts on the axis for the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right, or top/middle/bottom.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the top left on the axis, keeping its size (scaled by
    // `scaleFactor`), or giving it `size`.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    static void BindLayoutGroup(LayoutGroup& group, Binder& b);

private:
    std::vector<const GameObject*> CurrentChildren() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
    std::vector<const GameObject*> laidOutChildren_;
    bool everLaidOut_ = false;
};

}  // namespace engine
