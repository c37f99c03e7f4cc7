#pragma once

#include "core/types/Event.h"
#include "tutorial/steps/TutorialObjectController.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace kestrune {

// An object controller that also watches for the player's action (a button press, a selection)
// and reports it; a step in action mode needs one.
class TutorialActionObjectController : public TutorialObjectController {
public:
    vornhald::Event<> ActionDoneEvent;

    // The objects the player must be able to use; the interaction locker leaves them free.
    virtual std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() = 0;
    // Whether taps outside the GUI must stay possible.
    virtual bool NeedsNonGuiAreaForAction() const = 0;

    // Starts the subclass's tracking once; a second call does nothing.
    void StartActionTracking();
    void TryStopActionTracking();
    bool IsActionTracking() const { return _actionTrackingInProgress; }

    void Dispose() override;
    void Abort() override;

protected:
    virtual void PerformStartActionTracking() = 0;
    virtual void PerformStopActionTracking() = 0;
    void DispatchActionDone();

private:
    bool _actionTrackingInProgress = false;
};

}  // namespace kestrune
