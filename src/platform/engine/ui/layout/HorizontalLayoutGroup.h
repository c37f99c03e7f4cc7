/*
 * Lays children out in a row by forwarding each layout step to HorizontalOrVerticalLayoutGroup
 * with the horizontal direction.
 */
#pragma once

#include "platform/engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    static void RegisterComponent();
};

}  // namespace engine
