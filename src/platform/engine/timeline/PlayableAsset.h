#pragma once

#include "platform/engine/timeline/Playable.h"

namespace engine {

class GameObject;
class PlayableGraph;

// A timeline clip's content: it makes the clip's playable when a director builds its graph
// (typically a ScriptPlayable whose behaviour copies a template the clip holds).
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;

    // `owner` is the director's object.
    virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner);
};

}  // namespace engine
