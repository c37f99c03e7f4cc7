/*
 * Answers whether a step may start by looking up its trigger's step and testing that it is not
 * done.
 */
#include "tutorial/steps/OwnStepNewTriggerController.h"

#include "tutorial/steps/ITutorialTriggerRules.h"

namespace kestrune {

OwnStepNewTriggerController::OwnStepNewTriggerController(ITutorialTriggerRules& rules,
                                                         TutorialTrigger own)
    : _tutorialController(rules), _own(own) {}

bool OwnStepNewTriggerController::TestActivationAllowed() const {
    const std::int32_t step = _tutorialController.GetStepByTypeTriggerId(_own);
    // Id 0 means no step has this trigger, so it is refused before StepIsDone is asked.
    return step != 0 && !_tutorialController.StepIsDone(step);
}

}  // namespace kestrune
