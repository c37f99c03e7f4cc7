#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"

#include <map>
#include <string>

namespace vornhald::timelines::timemachine {

// Moves the director's time when a jump clip of its track is active: to a fixed time, or to
// the start of a marker clip. Only while playing.
class TimeMachineMixerBehaviour : public engine::PlayableBehaviour {
public:
    // Marker label to the start of its first marker clip, in seconds.
    std::map<std::string, double> markerClips;
    // None when the graph is not played by a director.
    engine::Ref<engine::PlayableDirector> director;

    void OnPlayableCreate(engine::Playable playable) override;
    void ProcessFrame(engine::Playable playable, const engine::FrameData& info,
                      engine::Object* playerData) override;
};

}  // namespace vornhald::timelines::timemachine
