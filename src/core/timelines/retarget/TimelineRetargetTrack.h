#pragma once

#include "platform/engine/timeline/TimelineTrack.h"

namespace vornhald::timelines::retarget {

// Track type "TimelineRetargetTrack": clips of type "TimelineRetargetClip", mixed by a
// TimelineRetargetMixer.
class TimelineRetargetTrack : public engine::TimelineTrack {
public:
    // Also shows every clip of the track as "⋗".
    engine::Playable CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* owner,
                                      int inputCount) override;
};

}  // namespace vornhald::timelines::retarget
