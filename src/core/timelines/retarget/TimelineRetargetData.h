#pragma once

#include "platform/engine/timeline/PlayableBehaviour.h"

#include <string>

namespace vornhald::timelines::retarget {

// What one retarget clip does: move the object at `targetObjPath` under the object at
// `parentObjPath`. Each clip's playable holds its own copy, so `clipExecuted` and a redirected
// `parentObjPath` belong to one graph and never reach the clip asset.
class TimelineRetargetData : public engine::PlayableBehaviour {
public:
    std::string targetObjPath;
    std::string parentObjPath;
    bool stayWorldPosition = false;
    bool clipExecuted = false;
};

}  // namespace vornhald::timelines::retarget
