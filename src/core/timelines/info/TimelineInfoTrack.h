#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/TimelineTrack.h"

#include <string>
#include <vector>

namespace vornhald::timelines::info {

// Track type "TimelineInfoTrack": while a timeline is authored, records which scene object each
// track of its timeline is bound to, so that the bindings can be restored by path later.
class TimelineInfoTrack : public engine::TimelineTrack {
public:
    struct TLInfo {
        // A track's name.
        std::string bindingName;
        // The scene path of the object bound to that track, or empty.
        std::string bingingObject;
    };

    // The director of the last graph built; none when that graph was not played by one.
    engine::Ref<engine::PlayableDirector> director;
    std::vector<TLInfo> info;

    // A TimelineInfoBehaviour mixer; the track takes its director, and records the bindings
    // when not playing.
    engine::Playable CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* owner,
                                      int inputCount) override;

    // Replaces `info` with one entry per track of the timeline, renaming tracks whose name an
    // earlier track already has ("Hit", "Hit 1", "Hit 2": the number counts over all tracks).
    // A track without a binding keeps its earlier entry, or has none.
    void SaveInfo();
};

}  // namespace vornhald::timelines::info
