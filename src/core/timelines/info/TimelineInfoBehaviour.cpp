/*
 * Reads the director from the graph's resolver as the playable is created; a playable without a
 * graph gets none.
 */
#include "core/timelines/info/TimelineInfoBehaviour.h"

#include "platform/engine/timeline/Playable.h"
#include "platform/engine/timeline/PlayableGraph.h"

namespace vornhald::timelines::info {

void TimelineInfoBehaviour::OnPlayableCreate(engine::Playable playable) {
    const engine::PlayableGraph* graph = playable.GetGraph();
    director = graph != nullptr ? graph->GetResolver() : nullptr;
}

}  // namespace vornhald::timelines::info
