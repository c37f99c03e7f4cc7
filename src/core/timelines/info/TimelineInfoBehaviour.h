#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"

namespace vornhald::timelines::info {

// The playable of an info clip and the mixer of an info track: it knows the director that plays
// its graph.
class TimelineInfoBehaviour : public engine::PlayableBehaviour {
public:
    // None when the graph is not played by a director.
    engine::Ref<engine::PlayableDirector> director;

    void OnPlayableCreate(engine::Playable playable) override;
};

}  // namespace vornhald::timelines::info
