#pragma once

#include "core/types/Event.h"

#include <cstdint>

namespace kestrune::ui {

// What the modification window needs of the tutorial, until the tutorial controller exists.
class IModificationTutorial {
public:
    virtual ~IModificationTutorial() = default;

    virtual bool IsPlaying() const = 0;
    // The trigger of the playing step; 0 when none plays.
    virtual std::int32_t PlayingStepTrigger() const = 0;
    // The trigger of the last finished step; 0 when none finished.
    virtual std::int32_t LastFinishedStepTrigger() const = 0;
    // Ignored while a step plays.
    virtual void ActivateTrigger(std::int32_t trigger) = 0;
    // The trigger of a library step; 0 when the step is not in the library.
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const = 0;
    // Raised with the step id when a step completes.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
};

}  // namespace kestrune::ui
