/*
 * Gives a tutorial step the controller that its own `trigger` data calls for; a repeated call
 * replaces the earlier controller.
 */
#include "content/library/TutorialStepLibItem.h"

#include "content/library/ITutorialTriggerControllerFactory.h"

namespace kestrune {

void TutorialStepLibItem::InitController(TutorialController& tutorialController,
                                         ITutorialTriggerControllerFactory& factory) {
    TriggerController = factory.CreateController(trigger, tutorialController);
}

}  // namespace kestrune
