#pragma once

#include "tutorial/steps/TutorialTriggerController.h"

namespace kestrune {

// The trigger None: its step never starts.
class NoneTriggerController final : public TutorialTriggerController {
public:
    bool TestActivationAllowed() const override { return false; }
};

}  // namespace kestrune
