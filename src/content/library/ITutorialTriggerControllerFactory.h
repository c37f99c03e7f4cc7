#pragma once

#include <memory>

#include "content/library/TutorialStepLibItem.h"

namespace kestrune {

class TutorialController;
class TutorialTriggerController;

// Creates the trigger controller of a tutorial step: one controller class per TutorialTrigger
// value (for None one that never allows the step), initialised with the trigger's `params`.
// The tutorial implements it; the step records of the game library only call it.
class ITutorialTriggerControllerFactory {
public:
    virtual ~ITutorialTriggerControllerFactory() = default;

    virtual std::shared_ptr<TutorialTriggerController> CreateController(
        const TutorialStepLibItem::Trigger& trigger, TutorialController& tutorialController) = 0;
};

}  // namespace kestrune
