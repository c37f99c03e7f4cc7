#pragma once

#include "core/timelines/changematerial/TimelineChangeMaterialData.h"

#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/TimelineTypeRegistry.h"
#include "platform/json/Value.h"

#include <memory>

namespace vornhald::timelines::changematerial {

// Clip type "TimelineChangeMaterialClip". Its data names its material among the timeline's
// bundle assets: {"_changeMaterialData": {"materialToSet": {"asset": "Glow"}}}. A name that is
// no material, or a value that names no asset, is reported and the clip keeps none.
class TimelineChangeMaterialClip : public engine::PlayableAsset {
public:
    TimelineChangeMaterialData _changeMaterialData;

    static std::shared_ptr<TimelineChangeMaterialClip> FromData(
        const json::Value& data, const engine::TimelineTypeRegistry::ClipAssets& assets = {});

    // A playable whose behaviour is a copy of _changeMaterialData.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph,
                                    engine::GameObject* owner) override;
};

}  // namespace vornhald::timelines::changematerial
