#pragma once

#include "core/types/Event.h"
#include "platform/tasks/Task.h"

#include <cstdint>

namespace kestrune {

// What the session's opening needs of the tutorial, until the tutorial controller is built.
class IGameTutorial {
public:
    virtual ~IGameTutorial() = default;

    virtual bool IsPlaying() const = 0;
    // The first-run step chain has started.
    virtual bool ChainStarted() const = 0;
    virtual bool StepIsDone(std::int32_t step) const = 0;
    // Starts the step when it is not done; completes when it completes, at once for a step that
    // is done or does not start.
    virtual tasks::Task<void> StartStepAsync(std::int32_t step) = 0;
    // The step whose trigger is `trigger`, 0 when none; the trigger of a step.
    virtual std::int32_t GetStepByTypeTriggerId(std::int32_t trigger) const = 0;
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t step) const = 0;
    // The id of each completed step.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
};

}  // namespace kestrune
