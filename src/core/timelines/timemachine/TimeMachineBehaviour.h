#pragma once

#include "platform/engine/timeline/PlayableBehaviour.h"

#include <cstdint>
#include <string>

namespace vornhald::timelines::timemachine {

// One time machine clip in a graph: a marker that names a point in time, or a jump to a time
// or to a marker.
class TimeMachineBehaviour : public engine::PlayableBehaviour {
public:
    enum class TimeMachineAction : std::int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2 };
    enum class Condition : std::int32_t { Always = 0, Never = 1 };

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    // Seconds.
    float timeToJumpTo = 0.0f;
    bool clipExecuted = false;

    bool ConditionMet() const { return condition == Condition::Always; }
};

}  // namespace vornhald::timelines::timemachine
