/*
 * Lists the tutorial steps as pointers to the library's own records, without filtering by
 * progress.
 */
#include "content/library/TutorialStepLibrary.h"

namespace kestrune {

std::vector<TutorialStepLibItem*> TutorialStepLibrary::GetAllActiveSteps() {
    std::vector<TutorialStepLibItem*> steps;
    for (auto& step : EnumerateItems()) steps.push_back(&step);
    return steps;
}

}  // namespace kestrune
