/*
 * Turns a clip's JSON into a clip asset and the asset into playables. FromData hands back a clip
 * even when no material can be resolved: each such case ends the parse early with materialToSet
 * null. CreatePlayable then gives each graph its own copy of that data, which the track's mixer
 * reads.
 */
#include "core/timelines/changematerial/TimelineChangeMaterialClip.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Log.h"

#include <string>
#include <utility>

namespace vornhald::timelines::changematerial {

std::shared_ptr<TimelineChangeMaterialClip> TimelineChangeMaterialClip::FromData(
    const json::Value& data, const engine::TimelineTypeRegistry::ClipAssets& assets) {
    auto clip = std::make_shared<TimelineChangeMaterialClip>();
    if (!data.is_object()) return clip;
    const auto templateData = data.find("_changeMaterialData");
    if (templateData == data.end() || !templateData->is_object()) return clip;
    const auto material = templateData->find("materialToSet");
    // An absent or null material is a valid way to say none, so it passes without a warning.
    if (material == templateData->end() || material->is_null()) return clip;
    // A value that is no object, such as a plain "Glow", takes end() and so falls into the same
    // report as an object without the key.
    const auto named = material->is_object() ? material->find("asset") : material->end();
    if (named == material->end() || !named->is_string()) {
        engine::Log::Warning("TimelineChangeMaterialClip: the material " + material->dump() +
                             " names no asset (write {\"asset\": NAME}); the clip has no "
                             "material");
        return clip;
    }
    const auto found = assets.find(named->get<std::string>());
    // An unknown name and an asset of another type both end as null here and share one warning.
    auto asset = found != assets.end() ? std::dynamic_pointer_cast<engine::Material>(found->second)
                                       : nullptr;
    if (!asset) {
        engine::Log::Warning("TimelineChangeMaterialClip: the asset '" + named->get<std::string>() +
                             "' is no material; the clip has no material");
        return clip;
    }
    clip->_changeMaterialData.materialToSet = std::move(asset);
    return clip;
}

engine::Playable TimelineChangeMaterialClip::CreatePlayable(engine::PlayableGraph& graph,
                                                            engine::GameObject*) {
    return engine::ScriptPlayable<TimelineChangeMaterialData>::Create(graph, _changeMaterialData);
}

}  // namespace vornhald::timelines::changematerial
