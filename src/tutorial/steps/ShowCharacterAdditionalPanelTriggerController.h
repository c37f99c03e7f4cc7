#pragma once

#include "tutorial/steps/TutorialStepFinishedTriggerController.h"

namespace kestrune {

// Allowed right after the step the parameter names, when that step was the collection step
// (trigger TutorialStepCollection).
class ShowCharacterAdditionalPanelTriggerController final
    : public TutorialStepFinishedTriggerController {
public:
    using TutorialStepFinishedTriggerController::TutorialStepFinishedTriggerController;

    bool TestActivationAllowed() const override;
};

}  // namespace kestrune
