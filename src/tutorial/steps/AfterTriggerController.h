#pragma once

#include "content/library/TutorialTrigger.h"
#include "tutorial/steps/TutorialTriggerController.h"

namespace kestrune {

class ITutorialTriggerRules;

// Allows a step right after the step of a predecessor trigger: when a step finished in this
// session, that step's trigger must be the predecessor; with the fallback, when none finished
// yet, the predecessor's step must be done (so a first-run chain goes on in a new session).
class AfterTriggerController : public TutorialTriggerController {
public:
    AfterTriggerController(ITutorialTriggerRules& rules, TutorialTrigger predecessor,
                           bool withFallback);

    bool TestActivationAllowed() const override;

protected:
    ITutorialTriggerRules& _tutorialController;

private:
    TutorialTrigger _predecessor;
    bool _withFallback;
};

}  // namespace kestrune
