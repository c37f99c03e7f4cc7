/*
 * Takes over a parsed JSON tree and an asset lookup, and refuses a root of any other JSON kind at
 * construction.
 */
#include "platform/engine/assets/Prefab.h"

#include <stdexcept>

namespace engine {

Prefab::Prefab(json::Value root, std::string name, AssetLookup assets)
    : Object(std::move(name)), root_(std::move(root)), assets_(std::move(assets)) {
    if (!root_.is_object()) {
        throw std::invalid_argument("Prefab '" + this->name() +
                                    "': the template is no JSON object");
    }
}

Prefab::~Prefab() = default;

}  // namespace engine
