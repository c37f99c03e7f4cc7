/*
 * Lists a track's clips as pointers, valid until its clip vector reallocates, and makes a mixer
 * without behaviour by default.
 */
#include "platform/engine/timeline/TimelineTrack.h"

namespace engine {

std::vector<TimelineClip*> TimelineTrack::GetClips() {
    std::vector<TimelineClip*> clips;
    for (TimelineClip& clip : clips_) clips.push_back(&clip);
    return clips;
}

Playable TimelineTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return Playable::Create(graph, inputCount);
}

}  // namespace engine
