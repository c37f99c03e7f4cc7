#pragma once

#include <string>

namespace kestrune {

// The rule that allows a library step to start when its trigger is activated. One per library
// step, made at the tutorial's initialisation and kept with the step.
class TutorialTriggerController {
public:
    virtual ~TutorialTriggerController() = default;

    // Once, after creation, with the step's trigger parameter.
    virtual void Init(const std::string& triggerParams);
    // Asked at every activation of the step's trigger while no step plays.
    virtual bool TestActivationAllowed() const = 0;
};

}  // namespace kestrune
