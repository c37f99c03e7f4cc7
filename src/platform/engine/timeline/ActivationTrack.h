#pragma once

#include "platform/engine/timeline/TimelineTrack.h"

namespace engine {

// Track type "ActivationTrack", with clips of type "ActivationPlayableAsset": the bound object
// (a GameObject, or a component's object) is active while the time is inside one of the
// track's clips and inactive outside them. A clip that ends with the timeline keeps the object
// active under Hold, so what a timeline shows at its end stays until its owner hides it.
class ActivationTrack : public TimelineTrack {
public:
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;

    // Registers the track and its clip type with the timeline type registry.
    static void RegisterTypes();
};

}  // namespace engine
