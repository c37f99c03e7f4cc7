/*
 * Keeps no answer of its own: each call asks the shared rules whether one fixed step is done.
 */
#include "tutorial/steps/CharacterItemSelectTriggerController.h"

#include "tutorial/steps/ITutorialTriggerRules.h"

namespace kestrune {

CharacterItemSelectTriggerController::CharacterItemSelectTriggerController(
    ITutorialTriggerRules& rules)
    : _tutorialController(rules) {}

bool CharacterItemSelectTriggerController::TestActivationAllowed() const {
    return _tutorialController.StepIsDone(FirstMutationStep);
}

}  // namespace kestrune
