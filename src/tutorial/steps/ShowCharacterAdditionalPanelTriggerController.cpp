/*
 * Compares the last finished step on two counts, its id and its trigger type, and answers false
 * when there is no such step.
 */
#include "tutorial/steps/ShowCharacterAdditionalPanelTriggerController.h"

#include "content/library/TutorialStepLibItem.h"
#include "tutorial/steps/ITutorialTriggerRules.h"

namespace kestrune {

bool ShowCharacterAdditionalPanelTriggerController::TestActivationAllowed() const {
    const TutorialStepLibItem* last = _tutorialController.LastFinishedStep();
    return last != nullptr && last->id == _finishedStepId &&
           last->trigger.typeId == TutorialTrigger::TutorialStepCollection;
}

}  // namespace kestrune
