/*
 * Loads a retarget clip from JSON and copies its data into each playable it creates.
 */
#include "core/timelines/retarget/TimelineRetargetClip.h"

#include "platform/json/Fields.h"

namespace vornhald::timelines::retarget {

// The member names double as the JSON keys, so renaming one changes the data format.
JSON_FIELDS(TimelineRetargetData, targetObjPath, parentObjPath, stayWorldPosition, clipExecuted)
JSON_FIELDS(TimelineRetargetClip, RetargetData)

std::shared_ptr<TimelineRetargetClip> TimelineRetargetClip::FromData(const json::Value& data) {
    auto clip = std::make_shared<TimelineRetargetClip>();
    from_json(data, *clip);
    return clip;
}

engine::Playable TimelineRetargetClip::CreatePlayable(engine::PlayableGraph& graph,
                                                      engine::GameObject*) {
    // Data that sets clipExecuted to true makes a clip the mixer skips from the start.
    return engine::ScriptPlayable<TimelineRetargetData>::Create(graph, RetargetData);
}

}  // namespace vornhald::timelines::retarget
