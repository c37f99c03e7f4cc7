/*
 * Keeps the state that tutorial object controllers share (tools, object value, ready flag, hand
 * flag) around the virtual steps a subclass supplies. Load comes first, since the bubble calls use
 * the tools it stores. The hand flag pairs showing with hiding, so a repeated request does not
 * reach the subclass twice.
 */
#include "tutorial/steps/TutorialObjectController.h"

#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialBubbleTool.h"

#include <utility>

namespace kestrune {

void TutorialObjectController::Load(ITutorialStepTools& tools, TutorialObject obj,
                                    const std::string& param) {
    _tools = &tools;
    _obj = obj;
    // The tools and the value are stored first, so PerformLoad may already use them.
    _isReadyForInteraction = PerformLoad(param);
}

void TutorialObjectController::ShowHand(Done onDone) {
    if (_handIsActive) {
        if (onDone) onDone();
        return;
    }
    // Set before the call, so a hide requested during PerformShowHand still reaches
    // PerformHideHand.
    _handIsActive = true;
    PerformShowHand(std::move(onDone));
}

void TutorialObjectController::TryHideHand() {
    if (!_handIsActive) return;
    PerformHideHand();
    _handIsActive = false;
}

void TutorialObjectController::ShowTextBubbles(
    const std::vector<TutorialStepLibItem::Bubble>& bubbles, Done onDone) {
    PerformShowTextBubbles(bubbles, std::move(onDone));
}

void TutorialObjectController::PerformShowTextBubbles(
    const std::vector<TutorialStepLibItem::Bubble>& bubbles, Done onDone) {
    if (_tools == nullptr) {
        if (onDone) onDone();
        return;
    }
    TutorialBubbleTool& bubbleTool = _tools->BubbleTool();
    bubbleTool.AddBubbles(bubbles);
    bubbleTool.SetPositionFromStepData();
    bubbleTool.ShowBubbles(std::move(onDone));
}

void TutorialObjectController::Dispose() { TryHideHand(); }

void TutorialObjectController::Abort() { TryHideHand(); }

void TutorialObjectController::TryHideTextBubbles() {
    if (_tools != nullptr) _tools->TryHideTextBubbles();
}

void TutorialObjectController::DispatchReadyForInteraction() {
    // The flag goes first because TutorialStepController's handler checks it again.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

}  // namespace kestrune
