/*
 * Keeps one process-wide table of component types and finds entries by name or by C++ type. The
 * entries sit in a vector and both maps store indexes into it, so the maps stay right when the
 * vector grows. Both lookups first make sure that the engine's own types are registered.
 */
#include "platform/engine/core/ComponentRegistry.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::vector<ComponentRegistry::ComponentType> types;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::map<std::type_index, std::size_t> byType;
    bool engineRegistered = false;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    if (type.name.empty()) throw std::invalid_argument("ComponentRegistry: the type name is empty");
    if (!type.add)
        throw std::invalid_argument("ComponentRegistry: '" + type.name + "' has no factory");
    Registry& state = State();
    const auto known = state.byName.find(type.name);
    if (known != state.byName.end()) {
        ComponentType& existing = state.types[known->second];
        if (existing.type != type.type) {
            throw std::logic_error("ComponentRegistry: '" + type.name +
                                   "' is registered for another type already");
        }
        // The entry keeps its index, so neither map needs a change.
        existing = std::move(type);
        return;
    }
    // The index the entry is about to get: with 5 types present it is 5. The name is copied into
    // the map before the move below empties it.
    const std::size_t index = state.types.size();
    state.byName.emplace(type.name, index);
    // The first name of a type is the one written when a live component is copied.
    state.byType.emplace(type.type, index);
    state.types.push_back(std::move(type));
}

const ComponentRegistry::ComponentType* ComponentRegistry::Find(std::string_view name) {
    RegisterEngineComponents();
    const Registry& state = State();
    const auto found = state.byName.find(name);
    // The pointer leads into the vector, so registering a new name later may invalidate it.
    return found == state.byName.end() ? nullptr : &state.types[found->second];
}

const ComponentRegistry::ComponentType* ComponentRegistry::FindByType(const std::type_info& type) {
    RegisterEngineComponents();
    const Registry& state = State();
    const auto found = state.byType.find(std::type_index(type));
    return found == state.byType.end() ? nullptr : &state.types[found->second];
}

void ComponentRegistry::RegisterEngineComponents() {
    Registry& state = State();
    if (state.engineRegistered) return;
    // Set before the call, so a lookup made during registration returns at the check above instead
    // of recursing.
    state.engineRegistered = true;
    RegisterBuiltInTypes();
}

}  // namespace engine
