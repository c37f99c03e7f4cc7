#include "core/timelines/changematerial/TimelineChangeMaterialClip.h"

#include "platform/engine/core/Log.h"

#include <string>

namespace vornhald::timelines::changematerial {

std::shared_ptr<TimelineChangeMaterialClip> TimelineChangeMaterialClip::FromData(
    const json::Value& data) {
    auto clip = std::make_shared<TimelineChangeMaterialClip>();
    if (!data.is_object()) return clip;
    const auto templateData = data.find("_changeMaterialData");
    if (templateData == data.end() || !templateData->is_object()) return clip;
    const auto material = templateData->find("materialToSet");
    if (material == templateData->end() || material->is_null()) return clip;
    engine::Log::Warning("TimelineChangeMaterialClip: the material " + material->dump() +
                         " cannot be read from timeline data; the clip has no material");
    return clip;
}

engine::Playable TimelineChangeMaterialClip::CreatePlayable(engine::PlayableGraph& graph,
                                                            engine::GameObject*) {
    return engine::ScriptPlayable<TimelineChangeMaterialData>::Create(graph, _changeMaterialData);
}

}  // namespace vornhald::timelines::changematerial
