/*
 * Measures and places children in a single row or column. CalcAlongAxis adds up the minimum,
 * preferred and flexible sizes of an axis and stores them; SetChildrenAlongAxis reads those totals
 * back to share out the real size, so it must run after the calculation for the same axis. Both
 * get each child's figures from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "platform/engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

namespace engine {

// A setter that changes nothing leaves the layout alone; a real change marks it dirty.
template <class T>
void HorizontalOrVerticalLayoutGroup::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) { Change(spacing_, spacing); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    Change(childForceExpandWidth_, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    Change(childForceExpandHeight_, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    Change(childControlWidth_, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    Change(childControlHeight_, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value) {
    Change(childScaleWidth_, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value) {
    Change(childScaleHeight_, value);
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    Change(reverseArrangement_, value);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child counts with its own size delta as both minimum and preferred, so it
    // neither shrinks nor grows.
    if (!controlSize) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutRebuilder::GetMinSize(child, axis);
        preferred = LayoutRebuilder::GetPreferredSize(child, axis);
        flexible = LayoutRebuilder::GetFlexibleSize(child, axis);
    }
    // Force expand gives every child a weight of at least 1, even an uncontrolled one. Such a
    // child gets a larger slot, not a larger size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset pad = padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the layout direction: axis 0 in a vertical group, axis 1 in a
    // horizontal one.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = rectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        // Across the direction the children share the same space, so the largest decides; along it
        // their sizes and spacings add up.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, including the last. Three children of 50 with
    // spacing 10 and padding 20 come to 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its minimum; the total must not, as the
    // interpolation during placement runs from minimum to preferred.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const RectOffset pad = padding();
    const float size = axis == 0 ? self->rect().width : self->rect().height;
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = rectChildren();
    // Reverses a local copy, so the sibling order stays as it is. The totals don't depend on
    // order.
    if (reverseArrangement_) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](const RectTransform* child) {
        if (!useScale) return 1.0f;
        return axis == 0 ? child->localScale().x : child->localScale().y;
    };

    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(child);
            // A child takes the inner size, but no less than its minimum and, unless flexible, no
            // more than its preferred size. In a rect of 200 with padding 20, a child with minimum
            // 50 and preferred 100 gets 100; a flexible one gets 180. The inner max keeps the
            // upper bound from falling below the lower one, which std::clamp requires.
            const float required =
                std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its own size and is aligned inside its slot: a child of 60 in a
                // slot of 180 at alignment 0.5 is moved by 60.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? pad.left : pad.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child to absorb the surplus, the whole block is moved by the alignment.
        // The stored total includes padding, which is taken off here to leave the size of the
        // content alone.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical()));
        } else {
            // Space per unit of flexible size: a surplus of 100 over weights 1 and 3 gives 25, so
            // the children grow by 25 and 75.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise this is how far the size lies between them: 150
    // between 100 and 200 gives 0.5, so each child gets halfway from its minimum to its preferred
    // size. Below the total minimum it stays 0, and the children overflow rather than shrink
    // further.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(child);
        const float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, scale);
        }
        // Advances by the scaled size, matching the totals: a child of 100 at scale 0.5 takes up
        // 50 plus the spacing. When scale is not used, the factor is 1.
        pos += childSize * scale + spacing_;
    }
}

// Derived groups call this from their own registration, so the shared fields are bound under the
// same names in each.
void HorizontalOrVerticalLayoutGroup::BindHorizontalOrVertical(
    HorizontalOrVerticalLayoutGroup& group, Binder& b) {
    BindLayoutGroup(group, b);
    b.Field("spacing", group.spacing_);
    b.Field("childForceExpandWidth", group.childForceExpandWidth_);
    b.Field("childForceExpandHeight", group.childForceExpandHeight_);
    b.Field("childControlWidth", group.childControlWidth_);
    b.Field("childControlHeight", group.childControlHeight_);
    b.Field("childScaleWidth", group.childScaleWidth_);
    b.Field("childScaleHeight", group.childScaleHeight_);
    b.Field("reverseArrangement", group.reverseArrangement_);
}

}  // namespace engine
