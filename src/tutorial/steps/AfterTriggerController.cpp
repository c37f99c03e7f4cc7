/*
 * Decides whether a step may start from the last finished step's trigger, asking the rules anew on
 * each call.
 */
#include "tutorial/steps/AfterTriggerController.h"

#include "content/library/TutorialStepLibItem.h"
#include "tutorial/steps/ITutorialTriggerRules.h"

namespace kestrune {

AfterTriggerController::AfterTriggerController(ITutorialTriggerRules& rules,
                                               TutorialTrigger predecessor, bool withFallback)
    : _tutorialController(rules), _predecessor(predecessor), _withFallback(withFallback) {}

bool AfterTriggerController::TestActivationAllowed() const {
    // A last finished step settles the answer alone: another trigger gives false even with the
    // fallback on.
    if (const TutorialStepLibItem* last = _tutorialController.LastFinishedStep()) {
        return last->trigger.typeId == _predecessor;
    }
    if (!_withFallback) return false;
    const std::int32_t step = _tutorialController.GetStepByTypeTriggerId(_predecessor);
    // Step 0 is refused without asking StepIsDone.
    return step != 0 && _tutorialController.StepIsDone(step);
}

}  // namespace kestrune
