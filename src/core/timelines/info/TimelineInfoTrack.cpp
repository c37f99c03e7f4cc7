/*
 * Builds the info track's mixer and, outside play mode, rewrites the list of track bindings.
 * CreateTrackMixer takes the director from the mixer's behaviour first, because SaveInfo asks that
 * director for each track's binding. SaveInfo walks the output tracks in order, makes their names
 * unique, and matches old entries to tracks by the resulting name.
 */
#include "core/timelines/info/TimelineInfoTrack.h"

#include "core/timelines/TimelinePlayMode.h"
#include "core/timelines/info/TimelineInfoBehaviour.h"
#include "core/utils/Extensions.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/timeline/TimelineInstance.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace vornhald::timelines::info {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Empty when the binding is neither a game object nor a component attached to one.
std::string ScenePathOf(engine::Object* binding) {
    if (const auto* object = dynamic_cast<engine::GameObject*>(binding)) {
        return utils::Extensions::GetScenePath(*object);
    }
    if (const auto* component = dynamic_cast<engine::Component*>(binding)) {
        if (const engine::GameObject* object = component->gameObject()) {
            return utils::Extensions::GetScenePath(*object);
        }
    }
    return {};
}

}  // namespace

engine::Playable TimelineInfoTrack::CreateTrackMixer(engine::PlayableGraph& graph,
                                                     engine::GameObject*, int inputCount) {
    auto mixer = engine::ScriptPlayable<TimelineInfoBehaviour>::Create(graph, inputCount);
    director = mixer.GetBehaviour()->director;
    if (!TimelinePlayMode::IsPlaying()) SaveInfo();
    return mixer;
}

void TimelineInfoTrack::SaveInfo() {
    const engine::TimelineInstance* owner = timeline();
    if (owner == nullptr) return;
    std::vector<TLInfo> saved;
    std::vector<std::string> usedNames;
    int counter = 1;
    // A copy: renaming never changes the list, but keeps the tracks alive while this runs.
    const std::vector<std::shared_ptr<engine::TimelineTrack>> tracks = owner->GetOutputTracks();
    for (const std::shared_ptr<engine::TimelineTrack>& track : tracks) {
        engine::PlayableDirector* player = director.get();
        engine::Object* binding =
            player != nullptr ? player->GetGenericBinding(track.get()) : nullptr;
        const std::string ownName = track->name();
        // Tracks Hit, Hit, Run, Run become Hit, Hit 1, Run, Run 2. Only earlier tracks are
        // checked, so Hit, Hit, Hit 1 ends as Hit, Hit 1, Hit 1 2.
        std::string name = ownName;
        while (Contains(usedNames, name)) name = ownName + " " + std::to_string(counter++);
        if (name != ownName) track->SetName(name);
        usedNames.push_back(name);

        std::optional<std::string> path;
        // The old list is searched under the new name. Without a director every track takes this
        // branch and keeps the path it had.
        if (binding == nullptr) {
            const auto earlier = std::find_if(info.begin(), info.end(), [&name](const TLInfo& e) {
                return e.bindingName == name;
            });
            if (earlier != info.end()) path = earlier->bingingObject;
        } else {
            path = ScenePathOf(binding);
        }
        // Unset means no entry; an empty path is still saved, for a track bound to something
        // without a scene path.
        if (!path) continue;
        saved.push_back(TLInfo{name, *path});
    }
    // Replaced only after the loop, which still reads the old entries; those that match no track
    // drop out here.
    info = std::move(saved);
}

}  // namespace vornhald::timelines::info
