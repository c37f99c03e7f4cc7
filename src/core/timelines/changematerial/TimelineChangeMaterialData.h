#pragma once

#include "platform/engine/timeline/PlayableBehaviour.h"

#include <memory>

namespace engine {
class Material;
}

namespace vornhald::timelines::changematerial {

// The material a change-material clip gives the bound renderer while it is active.
class TimelineChangeMaterialData : public engine::PlayableBehaviour {
public:
    std::shared_ptr<engine::Material> materialToSet;
};

}  // namespace vornhald::timelines::changematerial
