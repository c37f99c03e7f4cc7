#pragma once

#include "content/library/TutorialTrigger.h"

#include <cstdint>

namespace kestrune {

class TutorialStepLibItem;

// What the trigger controllers read of the tutorial controller to decide whether a step's moment
// has come. "Done" follows the tutor type: during a show-me-how scenario it means reached in
// that run.
class ITutorialTriggerRules {
public:
    virtual ~ITutorialTriggerRules() = default;

    // The last step that finished normally in this session; null before the first.
    virtual const TutorialStepLibItem* LastFinishedStep() const = 0;
    // The id of the first library step with that trigger; 0 when none.
    virtual std::int32_t GetStepByTypeTriggerId(TutorialTrigger trigger) const = 0;
    virtual bool StepIsDone(std::int32_t stepId) const = 0;
    // The player's level.
    virtual std::int32_t GetLevel() const = 0;
};

}  // namespace kestrune
