/*
 * Builds the track's mixer in one pass over the clips, storing marker start times in its behaviour
 * for later jumps and rewriting clip names on the way, so names follow the clip settings at each
 * call.
 */
#include "core/timelines/timemachine/TimeMachineTrack.h"

#include "core/timelines/timemachine/TimeMachineClip.h"
#include "core/timelines/timemachine/TimeMachineMixerBehaviour.h"

#include <fmt/format.h>

#include <memory>

namespace vornhald::timelines::timemachine {

engine::Playable TimeMachineTrack::CreateTrackMixer(engine::PlayableGraph& graph,
                                                    engine::GameObject*, int inputCount) {
    using Action = TimeMachineBehaviour::TimeMachineAction;
    auto mixer = engine::ScriptPlayable<TimeMachineMixerBehaviour>::Create(graph, inputCount);
    std::map<std::string, double>& markers = mixer.GetBehaviour()->markerClips;
    markers.clear();
    for (engine::TimelineClip* clip : GetClips()) {
        const auto asset = std::dynamic_pointer_cast<TimeMachineClip>(clip->asset);
        // A clip with no asset, or one of another type, keeps its name and adds no marker.
        if (!asset) continue;
        switch (asset->action) {
            case Action::Marker:
                clip->displayName = "\u25CF " + asset->markerLabel;
                // Keeps an existing entry, so GetClips order decides: equal labels at 5 s then 2 s
                // leave 5.
                markers.try_emplace(asset->markerLabel, clip->start);
                break;
            case Action::JumpToTime:
                clip->displayName = "\u21A9 " + fmt::format("{}", asset->timeToJumpTo);
                break;
            case Action::JumpToMarker:
                clip->displayName = "\u21A9\uFE0E  " + asset->markerToJumpTo;
                break;
        }
    }
    return mixer;
}

}  // namespace vornhald::timelines::timemachine
