/*
 * Fixes the shared row-or-column layout code to a column: every pass hands on isVertical as true
 * and picks the axis, 0 for widths and 1 for heights.
 */
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Records the current children, which the check for changed children compares against later.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

void VerticalLayoutGroup::RegisterComponent() {
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [](VerticalLayoutGroup& group, Binder& b) { BindHorizontalOrVertical(group, b); });
}

}  // namespace engine
