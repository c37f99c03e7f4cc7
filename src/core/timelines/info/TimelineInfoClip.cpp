/*
 * Makes a new behaviour playable on each call, passing on nothing from the clip and ignoring the
 * owner object.
 */
#include "core/timelines/info/TimelineInfoClip.h"

#include "core/timelines/info/TimelineInfoBehaviour.h"

namespace vornhald::timelines::info {

engine::Playable TimelineInfoClip::CreatePlayable(engine::PlayableGraph& graph,
                                                  engine::GameObject*) {
    return engine::ScriptPlayable<TimelineInfoBehaviour>::Create(graph);
}

}  // namespace vornhald::timelines::info
