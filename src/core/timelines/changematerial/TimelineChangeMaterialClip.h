#pragma once

#include "core/timelines/changematerial/TimelineChangeMaterialData.h"

#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/json/Value.h"

#include <memory>

namespace vornhald::timelines::changematerial {

// Clip type "TimelineChangeMaterialClip". Its material is set in code: timeline data cannot
// refer to a material asset, so a name given as {"_changeMaterialData": {"materialToSet": ...}}
// is reported and the clip keeps none.
class TimelineChangeMaterialClip : public engine::PlayableAsset {
public:
    TimelineChangeMaterialData _changeMaterialData;

    static std::shared_ptr<TimelineChangeMaterialClip> FromData(const json::Value& data);

    // A playable whose behaviour is a copy of _changeMaterialData.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph,
                                    engine::GameObject* owner) override;
};

}  // namespace vornhald::timelines::changematerial
