#pragma once

namespace vornhald::timelines {

// The framework's track and clip types, by the names that timeline assets give them:
// "TimelineRetargetTrack"/"TimelineRetargetClip", "TimelineInfoTrack"/"TimelineInfoClip",
// "TimeMachineTrack"/"TimeMachineClip" and
// "TimelineChangeMaterialTrack"/"TimelineChangeMaterialClip". Registered explicitly at start-up,
// before the first timeline that names them is played (a timeline's tracks are made once per
// loaded asset).
class CustomTimelines {
public:
    // Registering again replaces the types with themselves.
    static void RegisterTypes();
};

}  // namespace vornhald::timelines
