#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Renderer.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"

#include <functional>
#include <memory>

namespace engine {
class Material;
}

namespace vornhald::timelines::changematerial {

// Gives the bound renderer the material of the first active clip, or the renderer's own
// material (remembered on the track) while no clip is active, in play and authoring alike.
// When the director stops, the renderer gets its own material back.
class TimelineChangeMaterialMixer : public engine::PlayableBehaviour {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    TimelineChangeMaterialMixer() = default;
    TimelineChangeMaterialMixer(const TimelineChangeMaterialMixer& other);
    TimelineChangeMaterialMixer& operator=(const TimelineChangeMaterialMixer&) = delete;
    ~TimelineChangeMaterialMixer() override;

    std::function<MaterialPtr()> GetOriginalMaterial;
    std::function<void(MaterialPtr)> SetOriginalMaterial;
    // Whether a material was remembered, none included: a renderer without a material of its
    // own must get none back, not the material of the first clip it showed.
    std::function<bool()> HasOriginalMaterial;
    // The renderer handled in the last frame.
    engine::Ref<engine::Renderer> _cachedRender;

    void ProcessFrame(engine::Playable playable, const engine::FrameData& info,
                      engine::Object* playerData) override;

    // One registration at a time: subscribing again replaces the earlier one.
    void SubscribeToDirectorStop(engine::PlayableDirector* director);
    // Unsubscribes, then gives the cached renderer the remembered material.
    void OnDirectorStopped(engine::PlayableDirector& director);

private:
    struct StopSubscription;

    bool Remembered() const;
    void Unsubscribe();

    // The director tells of its stop after it destroyed its graph, and this mixer with it, so
    // the subscription outlives the mixer with what the restore needs.
    std::shared_ptr<StopSubscription> _subscription;
};

}  // namespace vornhald::timelines::changematerial
