/*
 * Builds the change-material mixer and wires it to this track, which stores the remembered
 * material so that it carries over from one graph to the next. The callbacks reach the track
 * through a Ref and test it at each call: once the track is gone, reads give null, writes do
 * nothing and nothing counts as remembered.
 */
#include "core/timelines/changematerial/TimelineChangeMaterialTrack.h"

#include "core/timelines/changematerial/TimelineChangeMaterialMixer.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/timeline/PlayableGraph.h"

namespace vornhald::timelines::changematerial {

engine::Playable TimelineChangeMaterialTrack::CreateTrackMixer(engine::PlayableGraph& graph,
                                                               engine::GameObject*,
                                                               int inputCount) {
    auto mixer = engine::ScriptPlayable<TimelineChangeMaterialMixer>::Create(graph, inputCount);
    TimelineChangeMaterialMixer& behaviour = *mixer.GetBehaviour();
    // The mixer may outlive the loaded timeline (its stop subscription does).
    const engine::Ref<TimelineChangeMaterialTrack> self(this);
    behaviour.GetOriginalMaterial = [self]() -> std::shared_ptr<engine::Material> {
        return self ? self->_originalMaterial : nullptr;
    };
    behaviour.SetOriginalMaterial = [self](std::shared_ptr<engine::Material> material) {
        if (!self) return;
        self->_originalMaterial = std::move(material);
        self->_originalTaken = true;
    };
    behaviour.HasOriginalMaterial = [self] {
        // A material set on the track beforehand counts too, so the mixer does not overwrite it
        // with the renderer's.
        return self && (self->_originalTaken || self->_originalMaterial != nullptr);
    };
    // The resolver may be null; the mixer then has no subscription.
    behaviour.SubscribeToDirectorStop(graph.GetResolver());
    return mixer;
}

}  // namespace vornhald::timelines::changematerial
