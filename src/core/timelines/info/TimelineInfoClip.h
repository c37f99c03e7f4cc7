#pragma once

#include "platform/engine/timeline/PlayableAsset.h"

namespace vornhald::timelines::info {

// Clip type "TimelineInfoClip", without data.
class TimelineInfoClip : public engine::PlayableAsset {
public:
    // A TimelineInfoBehaviour playable without inputs.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph,
                                    engine::GameObject* owner) override;
};

}  // namespace vornhald::timelines::info
