#pragma once

#include "core/types/Event.h"

#include <cstdint>

namespace kestrune {

// The activation of a view's own trigger when its step follows a predecessor trigger: with no
// step playing, the trigger is activated when the last finished step had the predecessor's
// trigger; while the predecessor's step still plays (it opened the view and is hiding), the
// trigger waits for that step's completion; otherwise nothing happens.
//
// The tutorial offers IsPlaying(), PlayingStepTrigger(), LastFinishedStepTrigger(),
// GetTriggerIdByStepId(step), OnStepCompleted() (step ids) and ActivateTrigger(trigger), with
// triggers as their numbers and 0 for none. It must outlive the hand-over while it waits; Stop
// (or destroying the hand-over) leaves OnStepCompleted.
class TutorialTriggerHandOver {
public:
    template <class TTutorial>
    void Start(TTutorial& tutorial, std::int32_t predecessor, std::int32_t trigger) {
        Stop();
        if (!tutorial.IsPlaying()) {
            if (predecessor != 0 && tutorial.LastFinishedStepTrigger() == predecessor) {
                tutorial.ActivateTrigger(trigger);
            }
            return;
        }
        if (tutorial.PlayingStepTrigger() != predecessor) return;
        _subscription = tutorial.OnStepCompleted().Subscribe(
            [this, &tutorial, predecessor, trigger](std::int32_t stepId) {
                if (tutorial.GetTriggerIdByStepId(stepId) != predecessor) return;
                Stop();
                tutorial.ActivateTrigger(trigger);
            });
    }

    void Stop() { _subscription.Dispose(); }
    bool IsWaiting() const { return _subscription.IsActive(); }

private:
    vornhald::Subscription _subscription;
};

}  // namespace kestrune
