#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kestrune {
struct ResponseEvent;
}

namespace kestrune::ui {

// What the my-cards tab needs of the first-run tutorial, until the tutorial controller exists,
// and the game controller's reset of the level-up data that the tutorial holds back.
class IEventsTutorial {
public:
    virtual ~IEventsTutorial() = default;

    // The persisted flag that the first-run chain is finished.
    virtual bool IsSevenStepsCompleted() const = 0;
    virtual bool IsPlaying() const = 0;
    // The trigger of the playing step; 0 when none plays.
    virtual std::int32_t PlayingStepTrigger() const = 0;
    // The trigger of the last finished step; none before the first.
    virtual std::optional<std::int32_t> LastFinishedStepTrigger() const = 0;
    // The trigger of a library step; 0 when the step is not in the library.
    virtual std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const = 0;
    // Raised with the step id when a step completes.
    virtual vornhald::Event<std::int32_t>& OnStepCompleted() = 0;
    // Continues the first-run chain from the last finished step's trigger.
    virtual void ShowNextStepByTriggerId() = 0;
    // Asks the my-cards tab to prepare its tutorial rows for the step that plays or comes next.
    virtual void PrepareDataForSevenStep() = 0;
    // The tutorial battle's id (saved at once); empty when none.
    virtual std::string GetBattleId() const = 0;
    virtual void SetBattleId(const std::string& battleId) = 0;
    // The tutorial battle's result event; storing it ends the tutorial card's recovery.
    virtual std::optional<kestrune::ResponseEvent> GetResponseEventBattle() const = 0;
    virtual void SetResponseEventBattle(const kestrune::ResponseEvent& responseEvent) = 0;
    // The game controller forgets the level-up it would show by itself.
    virtual void ResetShowDataLevelUpTutor() = 0;
};

}  // namespace kestrune::ui
