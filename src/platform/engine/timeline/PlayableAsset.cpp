/*
 * Gives a clip whose asset doesn't override CreatePlayable a plain node without behaviour.
 */
#include "platform/engine/timeline/PlayableAsset.h"

namespace engine {

Playable PlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return Playable::Create(graph);
}

}  // namespace engine
