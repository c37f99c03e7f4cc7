#pragma once

#include "platform/json/Value.h"

#include <memory>
#include <string>

namespace engine {

class PlayableAsset;

// One clip of a track at run time: where it sits on the timeline and the asset that makes its
// playable (none for a clip type nobody registered).
struct TimelineClip {
    std::string displayName;
    double start = 0.0;
    double duration = 0.0;
    std::string type;
    json::Value data;
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
};

}  // namespace engine
