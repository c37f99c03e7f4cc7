#pragma once

#include "tutorial/steps/TutorialTriggerController.h"

namespace kestrune {

class ITutorialTriggerRules;

// The collection step of the first-run chain: allowed once step 3 (the first mutation) is done.
class CharacterItemSelectTriggerController final : public TutorialTriggerController {
public:
    static constexpr int FirstMutationStep = 3;

    explicit CharacterItemSelectTriggerController(ITutorialTriggerRules& rules);
    bool TestActivationAllowed() const override;

private:
    ITutorialTriggerRules& _tutorialController;
};

}  // namespace kestrune
