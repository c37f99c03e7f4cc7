/*
 * Shows the tutorial hand through a delayed call whose handle is kept, so that a new request or
 * Cancel can kill it.
 */
#include "tutorial/steps/DelayedHand.h"

#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"

#include <utility>

namespace kestrune {

void DelayedHand::Show(ITutorialStepTools* tools, engine::Ref<engine::RectTransform> area,
                       float seconds, std::string label, Then then) {
    // Without this, overwriting the handle would leave the earlier delay beyond the reach of
    // Cancel.
    Cancel();
    _delay = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        std::move(label), seconds, [tools, area = std::move(area), then = std::move(then)] {
            // Checked when the delay ends, since the area can go away meanwhile.
            if (tools == nullptr || !area) return;
            TutorialHandTool& hand = tools->HandTool();
            hand.ShowHand(area.get(), TutorialHand::ActionType::Tap);
            if (then) then(hand);
        });
}

void DelayedHand::Cancel() {
    if (_delay) _delay->Kill();
    _delay = nullptr;
}

}  // namespace kestrune
