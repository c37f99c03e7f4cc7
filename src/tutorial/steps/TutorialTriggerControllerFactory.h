#pragma once

#include "content/library/TutorialStepLibItem.h"

#include <memory>

namespace kestrune {

class ITutorialTriggerRules;
class TutorialTriggerController;

// Makes the trigger controller of a step's trigger value and initialises it with the trigger's
// parameter.
class TutorialTriggerControllerFactory {
public:
    // Throws std::out_of_range "trigger: {value}" for a value without a controller, and the
    // controller's error for a parameter it cannot read.
    static std::shared_ptr<TutorialTriggerController> CreateController(
        const TutorialStepLibItem::Trigger& trigger, ITutorialTriggerRules& rules);
};

}  // namespace kestrune
