#pragma once

#include "platform/engine/core/Script.h"

#include <memory>
#include <utility>

namespace engine {

class Material;

// What every component that draws with a material shares: the material it draws with (the
// sprite renderer, the particle system's renderer).
class Renderer : public Script {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

protected:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
