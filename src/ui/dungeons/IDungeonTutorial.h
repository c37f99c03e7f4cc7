#pragma once

#include "core/types/Event.h"

#include <cstdint>

namespace kestrune::ui {

// What the dungeon map and the leagues window ask of the session's tutorial: each operation
// behaves as the tutorial controller's of the same name, with triggers as their numbers and 0
// for none. Without one both behave as when no step plays.
class IDungeonTutorial {
public:
    virtual ~IDungeonTutorial() = default;

    virtual bool IsPlaying() const = 0;
    // The trigger of the playing step; 0 when none plays.
    virtual std::int32_t PlayingStepTrigger() const = 0;
    // The trigger of the last finished step; 0 when none has finished.
    virtual std::int32_t LastFinishedStepTrigger() const = 0;
    // The trigger of a library step; 0 when the step is not in the library.
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const = 0;
    // Raised with the step id when a step completes.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
    // Ignored while a step plays.
    virtual void ActivateTrigger(std::int32_t trigger) = 0;
};

}  // namespace kestrune::ui
