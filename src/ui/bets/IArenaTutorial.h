#pragma once

#include "player/ITutorialController.h"
#include "ui/rewards/IChestRewardTutorial.h"

#include <cstdint>
#include <string>

namespace kestrune::ui {

// What the arena chooser and the battle window need of the tutorial, until the tutorial
// controller exists: the step hooks of the reward windows plus the tutorial's card, arena and
// battle.
class IArenaTutorial : public IChestRewardTutorial {
public:
    using TutorType = kestrune::ITutorialController::TutorType;

    virtual TutorType CurrentTutorType() const = 0;
    // The trigger of the last finished step; 0 when none has finished.
    virtual std::int32_t LastFinishedStepTrigger() const = 0;
    // The tutorial card's id; empty when none is stored.
    virtual std::string GetCharacter() const = 0;
    // Stores the tutorial card's id (saved at once).
    virtual void SetCharacter(const std::string& id) = 0;
    virtual void SetSelectedArenaId(std::int32_t id) = 0;
    // Stores the tutorial battle's id (saved at once).
    virtual void SetBattleId(const std::string& id) = 0;
};

}  // namespace kestrune::ui
