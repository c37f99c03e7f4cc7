#pragma once

#include "platform/engine/timeline/TimelineTrack.h"

namespace vornhald::timelines::timemachine {

// Track type "TimeMachineTrack": clips of type "TimeMachineClip", mixed by a
// TimeMachineMixerBehaviour.
class TimeMachineTrack : public engine::TimelineTrack {
public:
    // Fills the mixer's marker table from the marker clips (the first clip of a label wins)
    // and names each clip after what it does: "● label", "↩ time" or "↩︎  label".
    engine::Playable CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* owner,
                                      int inputCount) override;
};

}  // namespace vornhald::timelines::timemachine
