/*
 * Moves the director's time when a jump clip on the track is active. ProcessFrame goes through the
 * weighted inputs, skips markers and clips whose condition is not met, and sets either the clip's
 * own time or the one that markerClips holds for its target marker.
 */
#include "core/timelines/timemachine/TimeMachineMixerBehaviour.h"

#include "core/timelines/TimelinePlayMode.h"
#include "core/timelines/timemachine/TimeMachineBehaviour.h"

#include "platform/engine/timeline/Playable.h"
#include "platform/engine/timeline/PlayableGraph.h"

namespace vornhald::timelines::timemachine {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;

// Null for a playable without a graph and for a graph that no director plays.
engine::PlayableDirector* DirectorOf(const engine::Playable& playable) {
    const engine::PlayableGraph* graph = playable.GetGraph();
    return graph != nullptr ? graph->GetResolver() : nullptr;
}

}  // namespace

void TimeMachineMixerBehaviour::OnPlayableCreate(engine::Playable playable) {
    director = DirectorOf(playable);
}

void TimeMachineMixerBehaviour::ProcessFrame(engine::Playable playable, const engine::FrameData&,
                                             engine::Object*) {
    if (!TimelinePlayMode::IsPlaying()) return;
    // Jumps apply in input order, so with two active ones to 2 and 5 seconds the time set last is
    // 5.
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0.0f) continue;
        auto* clip = playable.GetInput(i).GetBehaviour<TimeMachineBehaviour>();
        if (clip == nullptr || clip->clipExecuted) continue;
        if (clip->action == Action::Marker || !clip->ConditionMet()) continue;
        // Looked up at each jump: the graph knows who plays it even after a rebuild.
        engine::PlayableDirector* player = DirectorOf(playable);
        if (clip->action == Action::JumpToTime) {
            if (player != nullptr) player->SetTime(clip->timeToJumpTo);
        } else if (clip->action == Action::JumpToMarker) {
            const auto marker = markerClips.find(clip->markerToJumpTo);
            // An unknown marker ends the pass, so later inputs are not handled in this frame.
            if (marker == markerClips.end()) return;
            if (player != nullptr) player->SetTime(marker->second);
        }
        // Never left set: a jump clip jumps again whenever it is active.
        clip->clipExecuted = false;
    }
}

}  // namespace vornhald::timelines::timemachine
