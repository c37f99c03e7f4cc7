#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <optional>

namespace kestrune::ui {

// What the tutorial's bet page needs of the tutorial controller, until the tutorial exists.
class IBetScreenTutorial {
public:
    // The step that asks for the first bets.
    static constexpr std::int32_t TutorialStepBetScreenMakeNBets = 7;
    // The step that shows the first won bet.
    static constexpr std::int32_t TutorialStepShowFirstBetWinEvent = 10;

    virtual ~IBetScreenTutorial() = default;

    // The trigger of the step that plays, or none while no step plays.
    virtual std::optional<std::int32_t> PlayingStepTrigger() const = 0;
    // The tutorial bets placed so far (persisted).
    virtual std::int32_t GetPlacedBets() const = 0;
    // Continues the first-run chain from the last finished step's trigger.
    virtual void ShowNextStepByTriggerId() = 0;
    // The trigger of a step, 0 when the step is not in the library.
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const = 0;
    // Raised with the step's id after a step was completed.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
};

}  // namespace kestrune::ui
