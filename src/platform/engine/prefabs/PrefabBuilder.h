#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/json/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Builds GameObjects from the JSON node form of prefabs and scenes (see Prefab). The trees are
// built inactive, every component's fields are bound once all nodes exist (so references may
// point anywhere in the template), and only then are the roots put in place and activated, so
// that Awake and OnEnable see bound fields, as they do for a loaded template. On any error the
// partly built objects are destroyed and the error (BindError naming template and field) is
// passed on.
class PrefabBuilder final : public BindContext {
public:
    // `objects` are what a written copy refers to by "$object" and "$asset" (PrefabWriter).
    PrefabBuilder(std::string templateName, AssetLookup assets,
                  std::vector<std::shared_ptr<Object>> objects = {});
    ~PrefabBuilder() override;
    PrefabBuilder(const PrefabBuilder&) = delete;
    PrefabBuilder& operator=(const PrefabBuilder&) = delete;

    // One tree under `parent` (a root of the active scene when null); "@path" is relative to
    // its root.
    std::shared_ptr<GameObject> BuildPrefab(const json::Value& node, Transform* parent);
    // Roots of the active scene, bound but still inactive until ActivateScene; "@path" starts
    // with a root's name.
    std::vector<std::shared_ptr<GameObject>> BuildScene(const json::Value& nodes);
    // Activates the roots of BuildScene as their "active" flags say.
    void ActivateScene();

    GameObject* ReadNode(const json::Value& value, std::string_view field) override;
    std::shared_ptr<Object> ReadAsset(const json::Value& value, const std::type_info& type,
                                      std::string_view field) override;
    json::Value WriteNode(const GameObject* target) override;
    json::Value WriteAsset(const std::shared_ptr<Object>& asset) override;
    std::string Where() const override;

private:
    struct PendingBind;

    std::shared_ptr<GameObject> BuildRoot(const json::Value& node);
    void BuildNode(GameObject& object, const json::Value& node, const std::string& path);
    void AddComponents(GameObject& object, const json::Value& node, const std::string& path);
    void BindAll();
    void DestroyBuilt();
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindByIndices(const json::Value& indices) const;
    const std::shared_ptr<Object>& TableEntry(const json::Value& index,
                                              std::string_view field) const;
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    std::string templateName_;
    AssetLookup assets_;
    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<bool> rootActive_;
    std::vector<PendingBind> pending_;
    bool sceneForm_ = false;
    std::string whereNode_;
    std::string whereComponent_;
};

}  // namespace engine
