#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace engine {

// A shader as an asset, known by its name. Nothing is drawn, so a shader carries no program;
// materials name theirs (Material::shaderName).
class Shader : public Object {
public:
    explicit Shader(std::string name);
};

}  // namespace engine
