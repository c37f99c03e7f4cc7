#pragma once

#include "tutorial/steps/TutorialTriggerController.h"

#include <cstdint>
#include <string>

namespace kestrune {

class ITutorialTriggerRules;

// Allowed right after the step whose id the trigger parameter gives. Init throws
// std::invalid_argument "trigger params parsing error!" for a parameter that is not a decimal
// integer (an empty one included).
class TutorialStepFinishedTriggerController : public TutorialTriggerController {
public:
    explicit TutorialStepFinishedTriggerController(ITutorialTriggerRules& rules);

    void Init(const std::string& triggerParams) override;
    bool TestActivationAllowed() const override;

protected:
    ITutorialTriggerRules& _tutorialController;
    std::int32_t _finishedStepId = 0;
};

}  // namespace kestrune
