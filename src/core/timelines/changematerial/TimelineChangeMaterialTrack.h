#pragma once

#include "platform/engine/timeline/TimelineTrack.h"

#include <memory>

namespace engine {
class Material;
}

namespace vornhald::timelines::changematerial {

// Track type "TimelineChangeMaterialTrack": clips of type "TimelineChangeMaterialClip", mixed
// by a TimelineChangeMaterialMixer. The track remembers the renderer's own material, taken
// from the first renderer its mixer sees unless set beforehand; it lasts as long as the loaded
// timeline.
class TimelineChangeMaterialTrack : public engine::TimelineTrack {
public:
    std::shared_ptr<engine::Material> _originalMaterial;

    // A mixer that reads and writes the remembered material and hears of the stop of the
    // director that plays the graph.
    engine::Playable CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* owner,
                                      int inputCount) override;

private:
    // Set once a renderer's material was taken, also when it had none.
    bool _originalTaken = false;
};

}  // namespace vornhald::timelines::changematerial
