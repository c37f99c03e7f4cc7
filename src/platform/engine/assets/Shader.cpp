/*
 * Passes the name to Object, which keeps it.
 */
#include "platform/engine/assets/Shader.h"

namespace engine {

Shader::Shader(std::string name) : Object(std::move(name)) {}

}  // namespace engine
