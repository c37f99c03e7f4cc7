#pragma once

#include "player/ITutorialController.h"

#include <cstdint>

namespace kestrune::ui {

// What the collections page and its grid ask of the tutorial, until the tutorial controller
// exists.
class ICollectionTutorial {
public:
    using TutorType = ITutorialController::TutorType;

    // Triggers the grid tells apart.
    static constexpr std::int32_t TutorialStepCharacterAdditionalContent = 15;
    static constexpr std::int32_t SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn = 27;

    virtual ~ICollectionTutorial() = default;

    // A step plays.
    virtual bool IsPlaying() const = 0;
    virtual TutorType CurrentTutorType() const = 0;
    // The trigger of the playing step; 0 when none plays.
    virtual std::int32_t PlayingStepTrigger() const = 0;
};

}  // namespace kestrune::ui
