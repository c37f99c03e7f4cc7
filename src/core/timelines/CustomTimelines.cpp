/*
 * Ties four kinds of timeline track and clip to the names under which the engine's type registry
 * knows them. Each kind registers a track type and a factory that makes its clip. The names are
 * plain strings, so renaming a C++ class does not change them, and they can be looked up only
 * after RegisterTypes has run.
 */
#include "core/timelines/CustomTimelines.h"

#include "core/timelines/changematerial/TimelineChangeMaterialClip.h"
#include "core/timelines/changematerial/TimelineChangeMaterialTrack.h"
#include "core/timelines/info/TimelineInfoClip.h"
#include "core/timelines/info/TimelineInfoTrack.h"
#include "core/timelines/retarget/TimelineRetargetClip.h"
#include "core/timelines/retarget/TimelineRetargetTrack.h"
#include "core/timelines/timemachine/TimeMachineClip.h"
#include "core/timelines/timemachine/TimeMachineTrack.h"

#include "platform/engine/timeline/TimelineTypeRegistry.h"

#include <memory>

namespace vornhald::timelines {

// The registry is reached through static calls, so the entries do not depend on a CustomTimelines
// object.
void CustomTimelines::RegisterTypes() {
    using engine::TimelineTypeRegistry;
    TimelineTypeRegistry::RegisterTrack<retarget::TimelineRetargetTrack>("TimelineRetargetTrack");
    TimelineTypeRegistry::RegisterClip("TimelineRetargetClip", [](const json::Value& data) {
        return retarget::TimelineRetargetClip::FromData(data);
    });
    TimelineTypeRegistry::RegisterTrack<info::TimelineInfoTrack>("TimelineInfoTrack");
    // This clip takes no settings: the data is ignored and each call makes a new default clip.
    TimelineTypeRegistry::RegisterClip("TimelineInfoClip", [](const json::Value&) {
        return std::make_shared<info::TimelineInfoClip>();
    });
    TimelineTypeRegistry::RegisterTrack<timemachine::TimeMachineTrack>("TimeMachineTrack");
    TimelineTypeRegistry::RegisterClip("TimeMachineClip", [](const json::Value& data) {
        return timemachine::TimeMachineClip::FromData(data);
    });
    TimelineTypeRegistry::RegisterTrack<changematerial::TimelineChangeMaterialTrack>(
        "TimelineChangeMaterialTrack");
    // The only factory here that also receives the clip assets, which FromData needs besides the
    // JSON data.
    TimelineTypeRegistry::RegisterClip(
        "TimelineChangeMaterialClip",
        [](const json::Value& data, const TimelineTypeRegistry::ClipAssets& assets) {
            return changematerial::TimelineChangeMaterialClip::FromData(data, assets);
        });
}

}  // namespace vornhald::timelines
