/*
 * Runs a single tutorial step from loading to release. Load builds the object controller and
 * forwards its events, the query and show methods then delegate to it, and finalize tracking waits
 * either for the object's action or for a key or tap. A step without an object is valid: it counts
 * as ready and its show calls complete at once. Meeting the end condition only raises an event, so
 * the owner must stop the tracking and dispose of the step.
 */
#include "tutorial/steps/TutorialStepController.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/input/Input.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialObjectController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"

#include <stdexcept>
#include <utility>

namespace kestrune {
namespace {

bool KeyOrTapWentDown() {
    return engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0);
}

}  // namespace

TutorialStepController::TutorialStepController(
    ITutorialStepTools& tools, const TutorialObjectControllerFactory& objectControllers)
    : _tools(tools), _objectControllers(objectControllers) {}

TutorialStepController::~TutorialStepController() { Dispose(); }

void TutorialStepController::Load(const TutorialStepLibItem& step) {
    _step = step;
    // With no object there is nothing to create or wait for, but the stored step still answers the
    // Needs queries.
    if (step.object.typeId == TutorialObject::None) return;
    std::unique_ptr<TutorialObjectController> controller =
        _objectControllers.CreateController(step.object.typeId);
    TutorialActionObjectController* action = nullptr;
    if (step.actionMode) {
        // The type check runs while the new controller is still a local, so a throw destroys it
        // and no member ever points at it.
        action = dynamic_cast<TutorialActionObjectController*>(controller.get());
        if (action == nullptr) {
            throw std::logic_error(TutorialObjectControllerFactory::Name(step.object.typeId) +
                                   " controller is not inherits "
                                   "TutorialActionObjectController!");
        }
    }
    _objectController = std::move(controller);
    _actionObjectController = action;
    // Subscribed before Load, so an UnavailableEvent raised while the object is loading is passed
    // on too.
    _unavailableSubscription =
        _objectController->UnavailableEvent.Subscribe([this] { UnavailableEvent.Raise(); });
    _objectController->Load(_tools, step.object.typeId, step.object.params);
    // An object that is ready at once causes no event here, so the caller has to ask
    // IsReadyForInteraction after Load as well as listen.
    if (!_objectController->IsReadyForInteraction()) {
        _readySubscription = _objectController->ReadyForInteractionEvent.Subscribe([this] {
            if (_objectController && _objectController->IsReadyForInteraction()) {
                ReadyForInteractionEvent.Raise();
            }
        });
    }
}

bool TutorialStepController::IsReadyForInteraction() const {
    return !_objectController || _objectController->IsReadyForInteraction();
}

bool TutorialStepController::NeedsHider() const { return _step && _step->hiderEnabled; }

bool TutorialStepController::NeedsTextBubbles() const { return _step && !_step->bubble.empty(); }

bool TutorialStepController::NeedsInteractionLocker() const {
    // Action mode needs the locker even without the hider, because input must be limited to what
    // the action uses.
    return _step && (_step->hiderEnabled || _step->actionMode);
}

bool TutorialStepController::NeedsNonGuiAreaInteraction() const {
    return _actionObjectController != nullptr &&
           _actionObjectController->NeedsNonGuiAreaForAction();
}

void TutorialStepController::ShowGfx(Done onDone) {
    if (!_objectController) {
        if (onDone) onDone();
        return;
    }
    _objectController->ShowHand(std::move(onDone));
}

void TutorialStepController::TryHideGfx() {
    if (_objectController) _objectController->TryHideHand();
}

void TutorialStepController::ShowTextBubbles(Done onDone) {
    // Bubbles are placed by the object controller, so without one the call completes at once and
    // the caller's sequence goes on.
    if (!_objectController || !_step) {
        if (onDone) onDone();
        return;
    }
    _objectController->PerformShowTextBubbles(_step->bubble, std::move(onDone));
}

std::vector<TutorialHiderHole> TutorialStepController::EnumerateHolesForHider() const {
    return _objectController ? _objectController->EnumerateHolesForHider()
                             : std::vector<TutorialHiderHole>{};
}

std::vector<engine::GameObject*> TutorialStepController::EnumerateNeededGuiObjectsForAction()
    const {
    return _actionObjectController != nullptr
               ? _actionObjectController->EnumerateNeededGuiObjectsForAction()
               : std::vector<engine::GameObject*>{};
}

void TutorialStepController::StartFinalizeActionTracking() {
    if (_finalizeActionTrackingInProgress) return;
    _finalizeActionTrackingInProgress = true;
    if (_step && _step->actionMode && _actionObjectController != nullptr) {
        // Subscribed before tracking starts, so an action reported from inside StartActionTracking
        // is not lost.
        _actionDoneSubscription = _actionObjectController->ActionDoneEvent.Subscribe(
            [this] { FinalizeActionDoneEvent.Raise(); });
        _actionObjectController->StartActionTracking();
        return;
    }
    // Remembers a press that is already down, typically the one that led to this step, so that it
    // does not end the step as well.
    _needFrameSkip = KeyOrTapWentDown();
    vornhald::Juggler::AddUpdateHandler(this);
    _updateRegistered = true;
}

void TutorialStepController::TryStopFinalizeActionTracking() {
    if (!_finalizeActionTrackingInProgress) return;
    // Cleared first, which makes a second stop return early and leaves OnUpdate without effect.
    _finalizeActionTrackingInProgress = false;
    _actionDoneSubscription.Dispose();
    if (_actionObjectController != nullptr) _actionObjectController->TryStopActionTracking();
    if (_updateRegistered) {
        vornhald::Juggler::RemoveUpdateHandler(this);
        _updateRegistered = false;
    }
}

void TutorialStepController::AutoDispatchFinalizeActionDone() { FinalizeActionDoneEvent.Raise(); }

void TutorialStepController::OnUpdate() {
    if (!_finalizeActionTrackingInProgress) return;
    // The skip is spent on one update. If a tap was down at the start, the first OnUpdate ignores
    // input and the second tests it again; with no tap at the start, the first already tests it.
    // Tracking stays on after the event, so a later press raises it again until tracking is
    // stopped.
    const bool skip = _needFrameSkip;
    _needFrameSkip = false;
    if (!skip && KeyOrTapWentDown()) FinalizeActionDoneEvent.Raise();
}

void TutorialStepController::Dispose(bool) {
    // Tracking stops while the action controller still exists, because stopping calls into it. A
    // repeated Dispose, such as the destructor's, finds no controller and has nothing left to
    // undo.
    TryStopFinalizeActionTracking();
    if (_objectController) {
        _objectController->TryHideHand();
        // Both subscriptions end before Abort and Dispose run, so events raised during the
        // teardown no longer reach this step's listeners.
        _readySubscription.Dispose();
        _unavailableSubscription.Dispose();
        _objectController->Abort();
        _objectController->Dispose();
        ReleaseObjectController();
    }
    _step.reset();
}

// Undoes the step's effect on its view but keeps the controller and the step data. Releasing them
// is left to Dispose, which calls the object's Abort again.
void TutorialStepController::Abort() {
    TryStopFinalizeActionTracking();
    if (!_objectController) return;
    _objectController->TryHideHand();
    _readySubscription.Dispose();
    _objectController->Abort();
}

void TutorialStepController::ReleaseObjectController() {
    // This raw pointer refers to the object owned by _objectController, so it is cleared before
    // that object is destroyed.
    _actionObjectController = nullptr;
    _objectController.reset();
}

}  // namespace kestrune
