#pragma once

#include "core/timelines/retarget/TimelineRetargetData.h"

#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/json/Value.h"

#include <memory>

namespace vornhald::timelines::retarget {

// Clip type "TimelineRetargetClip"; its data: {"RetargetData": {"targetObjPath",
// "parentObjPath", "stayWorldPosition", "clipExecuted"}}.
class TimelineRetargetClip : public engine::PlayableAsset {
public:
    TimelineRetargetData RetargetData;

    // Throws json::TypeError naming the field when a value does not fit.
    static std::shared_ptr<TimelineRetargetClip> FromData(const json::Value& data);

    // A playable whose behaviour is a copy of RetargetData.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph,
                                    engine::GameObject* owner) override;
};

}  // namespace vornhald::timelines::retarget
