/*
 * Pairs each start of tracking with one stop through a flag. The flag changes before the subclass
 * hook runs, so a nested call returns at once.
 */
#include "tutorial/steps/TutorialActionObjectController.h"

namespace kestrune {

void TutorialActionObjectController::StartActionTracking() {
    if (_actionTrackingInProgress) return;
    _actionTrackingInProgress = true;
    PerformStartActionTracking();
}

void TutorialActionObjectController::TryStopActionTracking() {
    if (!_actionTrackingInProgress) return;
    _actionTrackingInProgress = false;
    PerformStopActionTracking();
}

void TutorialActionObjectController::Dispose() {
    TryStopActionTracking();
    TutorialObjectController::Dispose();
}

// Stops tracking and hides the hand without disposing, so the subclass's targets stay.
void TutorialActionObjectController::Abort() {
    TryStopActionTracking();
    TryHideHand();
}

void TutorialActionObjectController::DispatchActionDone() { ActionDoneEvent.Raise(); }

}  // namespace kestrune
