#pragma once

#include "core/types/Event.h"

#include <cstdint>

namespace kestrune::ui {

// What the mutation progress window asks of the tutorial controller in its show-me-how
// variant, until the tutorial exists. Triggers are TutorialTrigger values, 0 for none.
class IMutationShowMeHowTutorial {
public:
    virtual ~IMutationShowMeHowTutorial() = default;

    virtual bool IsPlaying() const = 0;
    // Of the playing step; 0 when none plays.
    virtual std::int32_t PlayingStepTrigger() const = 0;
    // Of the last finished step; 0 when none.
    virtual std::int32_t LastFinishedStepTrigger() const = 0;
    // Ignored while a step plays.
    virtual void ActivateTrigger(std::int32_t trigger) = 0;
    // 0 for a step the library lacks.
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const = 0;
    // A step id, after the step was completed.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
};

}  // namespace kestrune::ui
