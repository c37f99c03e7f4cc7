/*
 * Builds the mixer for a retarget track with the number of inputs the caller asks for, after
 * overwriting the display name of every clip with one symbol.
 */
#include "core/timelines/retarget/TimelineRetargetTrack.h"

#include "core/timelines/retarget/TimelineRetargetMixer.h"

namespace vornhald::timelines::retarget {

engine::Playable TimelineRetargetTrack::CreateTrackMixer(engine::PlayableGraph& graph,
                                                         engine::GameObject*, int inputCount) {
    for (engine::TimelineClip* clip : GetClips()) clip->displayName = "\u22D7";
    return engine::ScriptPlayable<TimelineRetargetMixer>::Create(graph, inputCount);
}

}  // namespace vornhald::timelines::retarget
