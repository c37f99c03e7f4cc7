/*
 * Walks a live GameObject tree depth first and turns it into prefab JSON, each object's components
 * before its children. Every component is written by its registered bind function through a Binder
 * that has this object as its context, which is how references reach WriteNode and WriteAsset.
 * Those two either describe a place inside the tree or add to one shared table. The indices in the
 * JSON point into that table, so TakeObjects belongs after Write.
 */
#include "platform/engine/prefabs/PrefabWriter.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace engine {

// Only a reference is kept, so the tree must outlive the writer.
PrefabWriter::PrefabWriter(const GameObject& root) : root_(root) {}

PrefabWriter::~PrefabWriter() = default;

json::Value PrefabWriter::Write() { return WriteTree(root_, root_.name()); }

// `path` serves error messages alone; it is built from names, which may repeat among siblings, so
// no reference relies on it.
json::Value PrefabWriter::WriteTree(const GameObject& object, const std::string& path) {
    json::Value node = json::Value::object();
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    const Transform& transform = *object.transform();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        node["rect"] = {{"anchorMin", rect->anchorMin()},
                        {"anchorMax", rect->anchorMax()},
                        {"pivot", rect->pivot()},
                        {"size", rect->sizeDelta()},
                        {"anchoredPosition", rect->anchoredPosition()},
                        {"scale", rect->localScale()},
                        {"rotation", rect->localRotation()}};
    } else {
        node["transform"] = {{"position", transform.localPosition()},
                             {"rotation", transform.localRotation()},
                             {"scale", transform.localScale()}};
    }
    json::Value components = json::Value::array();
    for (Component* component : object.GetComponents<Component>()) {
        // Already written above as "rect" or "transform".
        if (component == &transform) continue;
        whereNode_ = path;
        // The raw type name stands in until the registry supplies the registered one, so that
        // Where() can name the component in the error below.
        whereComponent_ = typeid(*component).name();
        const ComponentRegistry::ComponentType* type =
            ComponentRegistry::FindByType(typeid(*component));
        if (type == nullptr) {
            throw BindError(
                fmt::format("{}: the component type is not registered, so it "
                            "cannot be copied",
                            Where()));
        }
        whereComponent_ = type->name;
        json::Value props = {{"type", type->name}};
        // "enabled" appears only when it is false; components that are no Behaviour never get the
        // key.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            behaviour != nullptr && !behaviour->enabled()) {
            props["enabled"] = false;
        }
        Binder binder = Binder::ForWriting(props, *this);
        type->bind(*component, binder);
        components.push_back(std::move(props));
    }
    node["components"] = std::move(components);
    json::Value children = json::Value::array();
    // Children go out in sibling order, so a position in this array equals the sibling index that
    // WriteNode records.
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = *transform.GetChild(i)->gameObject();
        children.push_back(WriteTree(child, path + "/" + child.name()));
    }
    node["children"] = std::move(children);
    return node;
}

// Finds the object by pointer identity or appends it. With A and B in the table, B gives 1 again
// and a new C gives 2. The index is taken before push_back, which may reallocate and invalidate
// `known`.
json::Value PrefabWriter::Remember(const std::shared_ptr<Object>& object, const char* key) {
    const auto known = std::find(objects_.begin(), objects_.end(), object);
    const std::size_t index = static_cast<std::size_t>(known - objects_.begin());
    if (known == objects_.end()) objects_.push_back(object);
    return {{key, index}};
}

json::Value PrefabWriter::WriteNode(const GameObject* target) {
    if (target == nullptr) return nullptr;
    // Inside the tree: the child indices from the root down to the target.
    std::vector<int> indices;
    // Climbs from the target towards the root, so indices come deepest first: child 0 of the
    // root's child 2 collects [0, 2], reversed to [2, 0]. The root itself yields an empty list.
    for (const Transform* node = target->transform(); node != nullptr; node = node->parent()) {
        if (node == root_.transform()) {
            std::reverse(indices.begin(), indices.end());
            return {{"$node", indices}};
        }
        indices.push_back(node->GetSiblingIndex());
    }
    // The climb ended without meeting the root, so the target lies outside the tree.
    return Remember(target->SharedSelf(), "$object");
}

json::Value PrefabWriter::WriteAsset(const std::shared_ptr<Object>& asset) {
    if (!asset) return nullptr;
    return Remember(asset, "$asset");
}

// BindContext demands the reading half too; a call here is a programming error.
GameObject* PrefabWriter::ReadNode(const json::Value& value, std::string_view field) {
    (void)value;
    (void)field;
    throw std::logic_error("PrefabWriter only writes");
}

std::shared_ptr<Object> PrefabWriter::ReadAsset(const json::Value& value,
                                                const std::type_info& type,
                                                std::string_view field) {
    (void)value;
    (void)type;
    (void)field;
    throw std::logic_error("PrefabWriter only writes");
}

std::string PrefabWriter::Where() const {
    return fmt::format("copy of '{}', node '{}', component '{}'", root_.name(), whereNode_,
                       whereComponent_);
}

}  // namespace engine
