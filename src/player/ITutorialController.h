#pragma once

#include <cstdint>
#include <optional>

namespace kestrune {

// What the game's rules need of the tutorial controller, until the tutorial exists.
class ITutorialController {
public:
    enum class TutorType : std::int32_t { None = 0, Common = 1, ShowMeHow = 2 };
    // The trigger of the step that opens the quests from the bottom panel.
    static constexpr std::int32_t TutorialStepCLickQuestsBottomPanelBtn = 25;

    virtual ~ITutorialController() = default;

    // True while a tutorial step plays.
    virtual bool IsPlaying() const = 0;
    // The id of the step last finished; none before the first.
    virtual std::optional<std::int32_t> LastFinishedStepId() const = 0;
    virtual TutorType CurrentTutorType() const = 0;
    // For Common, whether the step is completed; for ShowMeHow, whether the session completed
    // it; for None, false.
    virtual bool StepIsDone(std::int32_t step) const = 0;
    // The id of the step whose trigger is the given one; 0 when none.
    virtual std::int32_t GetStepByTypeTriggerId(std::int32_t trigger) const = 0;
    // Forgets the stored show-me-how progress of that quest type.
    virtual void ClearSMHData(std::int32_t questType) = 0;
};

}  // namespace kestrune
