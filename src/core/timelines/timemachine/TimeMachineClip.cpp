/*
 * Loads a time machine clip from JSON and builds its playable in two steps: a copy of the
 * template, then the clip's own values written over it.
 */
#include "core/timelines/timemachine/TimeMachineClip.h"

#include "platform/json/Fields.h"

namespace vornhald::timelines::timemachine {

JSON_FIELDS(TimeMachineBehaviour, action, condition, markerToJumpTo, markerLabel, timeToJumpTo,
            clipExecuted)
JSON_FIELDS(TimeMachineClip, JSON_KEY(template_, "template"), action, condition, markerToJumpTo,
            markerLabel, timeToJumpTo)

std::shared_ptr<TimeMachineClip> TimeMachineClip::FromData(const json::Value& data) {
    auto clip = std::make_shared<TimeMachineClip>();
    from_json(data, *clip);
    return clip;
}

engine::Playable TimeMachineClip::CreatePlayable(engine::PlayableGraph& graph,
                                                 engine::GameObject*) {
    auto playable = engine::ScriptPlayable<TimeMachineBehaviour>::Create(graph, template_);
    TimeMachineBehaviour& behaviour = *playable.GetBehaviour();
    // These win even when left at their defaults: a template time of 5 with a clip time of 0 gives
    // 0. Only clipExecuted still comes from the template.
    behaviour.action = action;
    behaviour.condition = condition;
    behaviour.markerToJumpTo = markerToJumpTo;
    behaviour.markerLabel = markerLabel;
    behaviour.timeToJumpTo = timeToJumpTo;
    return playable;
}

}  // namespace vornhald::timelines::timemachine
