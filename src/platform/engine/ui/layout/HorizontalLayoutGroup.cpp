/*
 * Runs the shared layout code with isVertical false, so widths add up along the row and heights
 * take the largest child. The horizontal calculation calls the LayoutGroup version before
 * measuring.
 */
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void HorizontalLayoutGroup::RegisterComponent() {
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [](HorizontalLayoutGroup& group, Binder& b) { BindHorizontalOrVertical(group, b); });
}

}  // namespace engine
