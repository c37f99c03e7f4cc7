#pragma once

#include "platform/engine/ui/layout/LayoutGroup.h"

namespace engine {

// Lays the children out in a row (horizontal) or a column (vertical), `spacing` apart.
// Along the main axis children get their preferred sizes, shrinking towards their minimum
// when space is short and sharing the surplus by flexibility when there is more; without
// flexible children the row is placed by the child alignment. Across it each child fills the
// space (within its min and preferred sizes, or all of it when flexible). childControl* lets
// the group set the children's sizes (otherwise their sizeDelta counts as their size);
// childForceExpand* makes every child flexible; reverseArrangement lays them out last first.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value);
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    static void BindHorizontalOrVertical(HorizontalOrVerticalLayoutGroup& group, Binder& b);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
    template <class T>
    void Change(T& field, T value);

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace engine
