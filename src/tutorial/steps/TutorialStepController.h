#pragma once

#include "content/library/TutorialStepLibItem.h"
#include "core/juggler/IUpdateHandler.h"
#include "core/types/Event.h"
#include "tutorial/tools/TutorialHiderHole.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace kestrune {

class ITutorialStepTools;
class TutorialActionObjectController;
class TutorialObjectController;
class TutorialObjectControllerFactory;

// Drives one playing tutorial step for the tutorial controller: makes the step's object
// controller, reports when the step can be shown, shows and hides its hand and bubbles, hands
// the hider its holes and the locker its exclusions, and tracks the step's end: the object's
// action in action mode, else the first key or tap after tracking started (one already down in
// that frame does not count).
class TutorialStepController : public vornhald::IUpdateHandler {
public:
    using Done = std::function<void()>;

    // Both must outlive the step controller.
    TutorialStepController(ITutorialStepTools& tools,
                           const TutorialObjectControllerFactory& objectControllers);
    TutorialStepController(const TutorialStepController&) = delete;
    TutorialStepController& operator=(const TutorialStepController&) = delete;
    ~TutorialStepController() override;

    // Raised once the object controller reports ready.
    vornhald::Event<> ReadyForInteractionEvent;
    // Raised when the step's end condition is met.
    vornhald::Event<> FinalizeActionDoneEvent;
    // Raised when the object controller reports that the step cannot be shown.
    vornhald::Event<> UnavailableEvent;

    // Throws the factory's error for an unknown object, and std::logic_error
    // "{0} is not inherits TutorialActionObjectController!" in action mode with a plain one.
    void Load(const TutorialStepLibItem& step);
    const std::optional<TutorialStepLibItem>& Step() const { return _step; }

    bool IsReadyForInteraction() const;
    bool NeedsHider() const;
    bool NeedsTextBubbles() const;
    bool NeedsInteractionLocker() const;
    bool NeedsNonGuiAreaInteraction() const;

    void ShowGfx(Done onDone);
    void TryHideGfx();
    void ShowTextBubbles(Done onDone);
    std::vector<TutorialHiderHole> EnumerateHolesForHider() const;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() const;

    void StartFinalizeActionTracking();
    void TryStopFinalizeActionTracking();
    void AutoDispatchFinalizeActionDone();

    void Dispose(bool complete = false);
    void Abort();

    TutorialObjectController* ObjectController() const { return _objectController.get(); }

    void OnUpdate() override;

private:
    void ReleaseObjectController();

    ITutorialStepTools& _tools;
    const TutorialObjectControllerFactory& _objectControllers;
    std::optional<TutorialStepLibItem> _step;
    std::unique_ptr<TutorialObjectController> _objectController;
    TutorialActionObjectController* _actionObjectController = nullptr;
    vornhald::Subscription _readySubscription;
    vornhald::Subscription _unavailableSubscription;
    vornhald::Subscription _actionDoneSubscription;
    bool _finalizeActionTrackingInProgress = false;
    bool _needFrameSkip = false;
    bool _updateRegistered = false;
};

}  // namespace kestrune
