#pragma once

#include "platform/engine/timeline/PlayableBehaviour.h"

namespace vornhald::timelines::retarget {

class TimelineRetargetData;

// Re-parents scene objects as the retarget clips of its track become active: each clip acts on
// the first frame it is active, once per graph, found or not. Only while playing.
class TimelineRetargetMixer : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable playable, const engine::FrameData& info,
                      engine::Object* playerData) override;

private:
    static void Retarget(TimelineRetargetData& data);
    // A path through the "Characters" container points at whichever character it shows first.
    static void RedirectToShownCharacter(TimelineRetargetData& data);
};

}  // namespace vornhald::timelines::retarget
