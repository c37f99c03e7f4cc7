#pragma once

#include <vector>

#include "content/library/TutorialStepLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The tutorial steps.
class TutorialStepLibrary
    : public vornhald::library::BaseItemListLibrary<TutorialStepLibrary, TutorialStepLibItem> {
public:
    TutorialStepLibrary() : BaseItemListLibrary("tutorialStep", false) {}

    // Every step, in document order, as a new list; steps the player has done are included.
    std::vector<TutorialStepLibItem*> GetAllActiveSteps();
};

}  // namespace kestrune
