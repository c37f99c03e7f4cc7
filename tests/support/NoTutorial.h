#pragma once

#include "app/presenter/IGameTutorial.h"

namespace kestrune {

// A tutorial with no steps (for presenters built without the session's tutorial): no step
// plays, every step counts as done, so the session opens straight into the game and the back
// key works from the start.
class NoTutorial final : public IGameTutorial {
public:
    bool IsPlaying() const override { return false; }
    bool ChainStarted() const override { return false; }
    bool StepIsDone(std::int32_t) const override { return true; }
    tasks::Task<void> StartStepAsync(std::int32_t) override;
    std::int32_t GetStepByTypeTriggerId(std::int32_t) const override { return 0; }
    std::int32_t GetTriggerIdByStepId(std::int32_t) const override { return 0; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return _onStepCompleted; }

private:
    vornhald::Event<std::int32_t> _onStepCompleted;
};

}  // namespace kestrune
