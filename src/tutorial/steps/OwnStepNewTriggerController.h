#pragma once

#include "content/library/TutorialTrigger.h"
#include "tutorial/steps/TutorialTriggerController.h"

namespace kestrune {

class ITutorialTriggerRules;

// Allows the step of its own trigger while that step exists and is not done: in a show-me-how
// scenario, once per run.
class OwnStepNewTriggerController : public TutorialTriggerController {
public:
    OwnStepNewTriggerController(ITutorialTriggerRules& rules, TutorialTrigger own);

    bool TestActivationAllowed() const override;

private:
    ITutorialTriggerRules& _tutorialController;
    TutorialTrigger _own;
};

}  // namespace kestrune
