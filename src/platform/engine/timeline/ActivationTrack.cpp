/*
 * Switches a track's bound object on while one of the track's clips has weight and off otherwise.
 * The director sets the input weights and then runs the mixer with the track's binding as
 * playerData, so the mixer needs no state of its own.
 */
#include "platform/engine/timeline/ActivationTrack.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/TimelineTypeRegistry.h"

#include <memory>

namespace engine {
namespace {

// A null binding fails both casts and gives null, as does an object of another kind.
GameObject* ObjectOf(Object* binding) {
    if (auto* object = dynamic_cast<GameObject*>(binding)) return object;
    if (auto* component = dynamic_cast<Component*>(binding)) return component->gameObject();
    return nullptr;
}

class ActivationMixer : public PlayableBehaviour {
public:
    void ProcessFrame(Playable playable, const FrameData&, Object* playerData) override {
        GameObject* object = ObjectOf(playerData);
        if (object == nullptr || !object->IsAlive()) return;
        bool inside = false;
        // One weighted input is enough, so the loop stops at the first.
        for (int i = 0; i < playable.GetInputCount() && !inside; ++i)
            inside = playable.GetInputWeight(i) > 0.0f;
        // This runs on each evaluation, so SetActive is called only when the object's own flag has
        // to change.
        if (object->activeSelf() != inside) object->SetActive(inside);
    }
};

}  // namespace

Playable ActivationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<ActivationMixer>::Create(graph, inputCount);
}

void ActivationTrack::RegisterTypes() {
    TimelineTypeRegistry::RegisterTrack<ActivationTrack>("ActivationTrack");
    // The clip carries nothing: the track's mixer reads only whether a clip is active.
    TimelineTypeRegistry::RegisterClip("ActivationPlayableAsset", [](const json::Value&) {
        return std::make_shared<PlayableAsset>();
    });
}

}  // namespace engine
