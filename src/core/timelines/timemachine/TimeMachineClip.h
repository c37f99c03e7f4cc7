#pragma once

#include "core/timelines/timemachine/TimeMachineBehaviour.h"

#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/json/Value.h"

#include <memory>
#include <string>

namespace vornhald::timelines::timemachine {

// Clip type "TimeMachineClip"; its data: {"template": {...}, "action", "condition",
// "markerToJumpTo", "markerLabel", "timeToJumpTo"}, the enumerations as numbers.
class TimeMachineClip : public engine::PlayableAsset {
public:
    // Written "template" in data.
    TimeMachineBehaviour template_;
    TimeMachineBehaviour::TimeMachineAction action =
        TimeMachineBehaviour::TimeMachineAction::Marker;
    TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;

    // Throws json::TypeError naming the field when a value does not fit.
    static std::shared_ptr<TimeMachineClip> FromData(const json::Value& data);

    // A copy of the template with the clip's own action, condition, marker names and time.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph,
                                    engine::GameObject* owner) override;
};

}  // namespace vornhald::timelines::timemachine
