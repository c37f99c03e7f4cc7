#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/json/Value.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// Writes a live GameObject tree in the node form of prefabs, so that Instantiate can copy a
// scene object exactly as it copies a template. References inside the tree are written as
// child index paths ("$node"), which stay exact where names repeat; references to objects
// outside the tree and assets go into objects() ("$object", "$asset"), so that the copy
// shares them as the original does. Every component but the transform must be registered.
class PrefabWriter final : public BindContext {
public:
    explicit PrefabWriter(const GameObject& root);
    ~PrefabWriter() override;

    // Throws BindError for a component type that is not registered.
    json::Value Write();
    std::vector<std::shared_ptr<Object>> TakeObjects() { return std::move(objects_); }

    GameObject* ReadNode(const json::Value& value, std::string_view field) override;
    std::shared_ptr<Object> ReadAsset(const json::Value& value, const std::type_info& type,
                                      std::string_view field) override;
    json::Value WriteNode(const GameObject* target) override;
    json::Value WriteAsset(const std::shared_ptr<Object>& asset) override;
    std::string Where() const override;

private:
    json::Value WriteTree(const GameObject& object, const std::string& path);
    json::Value Remember(const std::shared_ptr<Object>& object, const char* key);

    const GameObject& root_;
    std::vector<std::shared_ptr<Object>> objects_;
    std::string whereNode_;
    std::string whereComponent_;
};

}  // namespace engine
