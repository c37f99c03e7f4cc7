#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/timeline/Playable.h"
#include "platform/engine/timeline/TimelineClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class PlayableGraph;
class TimelineInstance;

// A track at run time. Custom track types derive from it and make their own mixer; the track
// object lives as long as the loaded timeline asset, so what a track keeps outlasts a play.
// The director binds each track to a scene object (its generic binding) that the mixer gets as
// its player data.
class TimelineTrack : public Object {
public:
    TimelineTrack() = default;

    const std::string& type() const { return type_; }
    bool muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    std::vector<TimelineClip>& clips() { return clips_; }
    const std::vector<TimelineClip>& clips() const { return clips_; }
    std::vector<TimelineClip*> GetClips();
    // The timeline this track belongs to (null once it is gone).
    TimelineInstance* timeline() const { return timeline_; }

    // The mixer with one input per clip; by default a playable without behaviour.
    virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount);

private:
    friend class TimelineInstance;

    std::string type_;
    bool muted_ = false;
    std::vector<TimelineClip> clips_;
    TimelineInstance* timeline_ = nullptr;
};

}  // namespace engine
