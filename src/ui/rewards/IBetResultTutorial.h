#pragma once

#include "ui/rewards/IChestRewardTutorial.h"

namespace kestrune::ui {

// What the bet result window needs of the tutorial, until the tutorial controller exists: the
// chest reward window's hooks and the first-run chain.
class IBetResultTutorial : public IChestRewardTutorial {
public:
    // The persisted flag that the first-run chain is finished.
    virtual bool IsSevenStepsCompleted() const = 0;
    virtual void SetSevenStepsCompleted(bool complete) = 0;
    // Advances the first-run chain from the trigger of the last finished step.
    virtual void ShowNextStepByTriggerId() = 0;
};

}  // namespace kestrune::ui
