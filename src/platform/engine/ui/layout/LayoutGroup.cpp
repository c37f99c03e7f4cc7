/*
 * Gives layout groups their shared part: choosing the children, turning the alignment into offsets
 * and writing the child rects. Enabled groups stand in a static list, which
 * MarkGroupsWithChangedChildren walks to compare each group's present children with those recorded
 * by CalculateLayoutInputHorizontal. A subclass that overrides that method has to call it, or its
 * group is marked again at every check. The totals stored through SetLayoutInputForAxis are what
 * the group reports as an element to its own parent.
 */
#include "platform/engine/ui/layout/LayoutGroup.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutIgnorer.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<LayoutGroup*>& EnabledGroups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

// A disabled ignorer has no say, so switching it off brings the object back into the layout. One
// live ignorer that answers true is enough.
bool IgnoresLayout(const GameObject& object) {
    for (const ILayoutIgnorer* ignorer : object.GetComponents<ILayoutIgnorer>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(ignorer);
        if (behaviour != nullptr && (!behaviour->IsAlive() || !behaviour->isActiveAndEnabled())) {
            continue;
        }
        if (ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::Awake() { RectTransform::Require(gameObject()); }

void LayoutGroup::OnEnable() {
    auto& groups = EnabledGroups();
    if (std::find(groups.begin(), groups.end(), this) == groups.end()) groups.push_back(this);
    SetDirty();
}

// SetDirty does nothing for a group that is not active and enabled, so the rebuild is asked for
// directly here.
void LayoutGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
    // The parent's layout may have counted this group's size.
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::SetDirty() {
    if (!IsAlive() || !isActiveAndEnabled() || LayoutRebuilder::isRebuilding()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    const Transform* self = transform();
    if (self == nullptr) return children;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(*child->gameObject())) continue;
        children.push_back(child);
    }
    return children;
}

std::vector<const GameObject*> LayoutGroup::CurrentChildren() const {
    std::vector<const GameObject*> children;
    for (const RectTransform* child : rectChildren()) children.push_back(child->gameObject());
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    laidOutChildren_ = CurrentChildren();
    everLaidOut_ = true;
}

// Loops over a copy, so groups may register or leave meanwhile. The comparison is by order as well
// as by content, so moving a sibling counts as a change. everLaidOut_ catches a new group without
// children, whose two lists would both be empty.
void LayoutGroup::MarkGroupsWithChangedChildren() {
    const std::vector<LayoutGroup*> groups = EnabledGroups();
    for (LayoutGroup* group : groups) {
        if (!group->IsAlive() || !group->isActiveAndEnabled()) continue;
        if (!group->everLaidOut_ || group->CurrentChildren() != group->laidOutChildren_) {
            group->SetDirty();
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Relies on the anchors being numbered row by row, three to a row. Anchor 5 gives 5 % 3 = 2, so
// 1.0 across (right), and 5 / 3 = 1, so 0.5 down (middle).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f
                     : static_cast<float>(anchor / 3) * 0.5f;
}

// With width 300, padding 10 left and 20 right and content of 150, the surplus is 120, so centred
// content starts at 10 + 60 = 70. Content that is too large makes the surplus negative: at width
// 100 it is -80, and the start moves back to -30.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padded =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rect = rectTransform();
    const float available =
        rect != nullptr ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0.0f;
    const float surplus = available - padded;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

// The y axis points up while pos counts downwards, hence the minus signs. With pos 20, height 40,
// pivot.y 0.5 and scale 1, position.y is -20 - 20 = -40.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (rect == nullptr) return;
    rect->SetAnchorMin(Vector2::up());
    rect->SetAnchorMax(Vector2::up());
    Vector2 position = rect->anchoredPosition();
    const Vector2 size = rect->sizeDelta();
    const Vector2 pivot = rect->pivot();
    if (axis == 0) {
        position.x = pos + size.x * pivot.x * scaleFactor;
    } else {
        position.y = -pos - size.y * (1.0f - pivot.y) * scaleFactor;
    }
    rect->SetAnchoredPosition(position);
}

// The size has to be written before the placing call, which reads sizeDelta back for the pivot
// offset. Mind the argument count: with four arguments the last one is the scale, not a size.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size,
                                    float scaleFactor) {
    if (rect == nullptr) return;
    rect->SetAnchorMin(Vector2::up());
    rect->SetAnchorMax(Vector2::up());
    Vector2 delta = rect->sizeDelta();
    (axis == 0 ? delta.x : delta.y) = size;
    rect->SetSizeDelta(delta);
    SetChildAlongAxis(rect, axis, pos, scaleFactor);
}

// Padding is bound as a list in the order left, right, top, bottom; a list of any other length
// leaves the group's padding as it was.
void LayoutGroup::BindLayoutGroup(LayoutGroup& group, Binder& b) {
    std::vector<int> padding{group.padding_.left, group.padding_.right, group.padding_.top,
                             group.padding_.bottom};
    b.Field("padding", padding);
    if (padding.size() == 4) group.padding_ = {padding[0], padding[1], padding[2], padding[3]};
    BindFields::EnumField(b, "childAlignment", group.childAlignment_,
                          {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
}

}  // namespace engine
