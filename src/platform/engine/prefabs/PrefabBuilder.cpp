/*
 * Turns a JSON tree into GameObjects in two passes. The first creates the nodes and components and
 * queues a bind for each component; the second fills in the fields, when every node that a
 * reference may name exists. A prefab is then parented and activated at once, whereas a scene
 * stays inactive until ActivateScene is called. A failure in either pass destroys what was built
 * and leaves as a BindError naming the template.
 */
#include "platform/engine/prefabs/PrefabBuilder.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// A component waiting for its fields. The pointers are borrowed, props pointing into the caller's
// JSON, so that tree must stay alive and unchanged until BindAll has run.
struct PrefabBuilder::PendingBind {
    Component* component = nullptr;
    const ComponentRegistry::ComponentType* type = nullptr;
    const json::Value* props = nullptr;
    std::string node;
};

namespace {

// Only a missing key yields the initial value. A value of the wrong type makes get throw, and the
// callers turn that into a BindError.
template <class T>
T Read(const json::Value& in, const char* key, T initial) {
    const auto found = in.find(key);
    if (found == in.end()) return initial;
    return found->get<T>();
}

Quaternion ReadRotation(const json::Value& in, const char* key, Quaternion initial) {
    const auto found = in.find(key);
    if (found == in.end()) return initial;
    // A bare number is a 2D rotation about z in degrees: 90 becomes the quaternion (0, 0, 0.7071,
    // 0.7071).
    if (found->is_number()) return Quaternion::Euler(0.0f, 0.0f, found->get<float>());
    return found->get<Quaternion>();
}

Vector3 ReadScale(const json::Value& in, Vector3 initial) {
    const auto found = in.find("scale");
    if (found == in.end()) return initial;
    if (found->is_array() && found->size() == 2) {
        const Vector2 flat = found->get<Vector2>();
        // Two values are a 2D scale, so z becomes 1: [2, 3] gives (2, 3, 1). The implicit Vector2
        // conversion would give z = 0 and flatten the object.
        return {flat.x, flat.y, 1.0f};
    }
    return found->get<Vector3>();
}

// Keys left out keep the rect's current value, apart from anchoredPosition, which is reset to
// zero.
void ApplyRect(RectTransform& rect, const json::Value& in) {
    rect.SetAnchorMin(Read(in, "anchorMin", rect.anchorMin()));
    rect.SetAnchorMax(Read(in, "anchorMax", rect.anchorMax()));
    rect.SetPivot(Read(in, "pivot", rect.pivot()));
    rect.SetSizeDelta(Read(in, "size", rect.sizeDelta()));
    // Unsaid, a rect stands on its anchors' reference point: its parent's centre under the default
    // anchors, whatever the parent's pivot (a new rect's local origin is its parent's pivot).
    rect.SetAnchoredPosition(Read(in, "anchoredPosition", Vector2::zero()));
    rect.SetLocalScale(ReadScale(in, rect.localScale()));
    rect.SetLocalRotation(ReadRotation(in, "rotation", rect.localRotation()));
}

void ApplyTransform(Transform& transform, const json::Value& in) {
    transform.SetLocalPosition(Read(in, "position", transform.localPosition()));
    transform.SetLocalRotation(ReadRotation(in, "rotation", transform.localRotation()));
    transform.SetLocalScale(ReadScale(in, transform.localScale()));
}

// A missing name is allowed, but one that is not text is an error. The exception carries no node
// path; BuildNode adds the parent's path for a child.
std::string NodeName(const json::Value& node) {
    const auto found = node.find("name");
    if (found == node.end()) return "GameObject";
    if (!found->is_string()) throw std::invalid_argument("the node name is no text");
    return found->get<std::string>();
}

bool NodeActive(const json::Value& node) { return Read(node, "active", true); }

}  // namespace

// objects is the table that "$object" and "$asset" indices point into. The builder shares
// ownership of its entries, which keeps them allocated while it exists.
PrefabBuilder::PrefabBuilder(std::string templateName, AssetLookup assets,
                             std::vector<std::shared_ptr<Object>> objects)
    : templateName_(std::move(templateName)),
      assets_(std::move(assets)),
      objects_(std::move(objects)) {}

// Defined here because PendingBind is complete only in this file, and destroying the pending list
// needs the complete type.
PrefabBuilder::~PrefabBuilder() = default;

// Always throws, and callers depend on that: AddComponents, for example, uses type right after the
// null check that calls it.
void PrefabBuilder::Fail(const std::string& where, const std::string& problem) const {
    throw BindError(fmt::format("template '{}', node '{}': {}", templateName_, where, problem));
}

// Meant for one build per builder, since roots_ and rootActive_ keep their entries after a success
// and front() is the first root ever built.
std::shared_ptr<GameObject> PrefabBuilder::BuildPrefab(const json::Value& node, Transform* parent) {
    sceneForm_ = false;
    try {
        std::shared_ptr<GameObject> root = BuildRoot(node);
        BindAll();
        // Passing false keeps the local values as written in the template. Parenting comes before
        // activation, so callbacks already find the copy in its final place.
        root->transform()->SetParent(parent, false);
        // Applies the root's own "active" value, held back until now; a template saved as inactive
        // stays inactive.
        root->SetActive(rootActive_.front());
        return root;
    } catch (const BindError&) {
        // A BindError already says where it happened, so it passes unchanged; other exceptions get
        // the template name below.
        DestroyBuilt();
        throw;
    } catch (const std::exception& error) {
        DestroyBuilt();
        throw BindError(fmt::format("template '{}': {}", templateName_, error.what()));
    }
}

std::vector<std::shared_ptr<GameObject>> PrefabBuilder::BuildScene(const json::Value& nodes) {
    sceneForm_ = true;
    try {
        if (!nodes.is_array()) Fail("", "the scene's roots are no list");
        for (const json::Value& node : nodes) BuildRoot(node);
        BindAll();
        // Hands out a copy of the list, as ActivateScene still needs roots_. The roots are all
        // inactive at this point.
        return roots_;
    } catch (const BindError&) {
        DestroyBuilt();
        throw;
    } catch (const std::exception& error) {
        DestroyBuilt();
        throw BindError(fmt::format("template '{}': {}", templateName_, error.what()));
    }
}

void PrefabBuilder::ActivateScene() {
    // roots_ and rootActive_ run in parallel, one entry per root. All roots are bound before the
    // first one wakes, so its callbacks can reach fields in later roots.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->SetActive(rootActive_[i]);
}

std::shared_ptr<GameObject> PrefabBuilder::BuildRoot(const json::Value& node) {
    if (!node.is_object()) Fail("", "a node is no JSON object");
    const std::string name = NodeName(node);
    std::shared_ptr<GameObject> root = GameObject::Create(name);
    // Inactive until every field is bound, so that no callback sees a half-made object.
    root->SetActive(false);
    // Registered before its contents are built, so that DestroyBuilt finds the half-made tree if
    // BuildNode throws.
    roots_.push_back(root);
    rootActive_.push_back(NodeActive(node));
    BuildNode(*root, node, name);
    return root;
}

// Works depth first: the node's transform, its components, then each child. path is for error
// messages and starts with the root's name, as in "Menu/Panel/Icon".
void PrefabBuilder::BuildNode(GameObject& object, const json::Value& node,
                              const std::string& path) {
    try {
        // "rect" wins when a node has both keys, and "transform" is then ignored.
        if (const auto rect = node.find("rect"); rect != node.end()) {
            ApplyRect(*object.AddComponent<RectTransform>(), *rect);
        } else if (const auto transform = node.find("transform"); transform != node.end()) {
            ApplyTransform(*object.transform(), *transform);
        }
    } catch (const json::Value::exception& error) {
        Fail(path, std::string("bad transform values: ") + error.what());
    } catch (const std::invalid_argument& error) {
        Fail(path, std::string("bad transform values: ") + error.what());
    }
    AddComponents(object, node, path);
    const auto children = node.find("children");
    if (children == node.end()) return;
    if (!children->is_array()) Fail(path, "'children' is no list");
    for (const json::Value& childNode : *children) {
        if (!childNode.is_object()) Fail(path, "a child is no JSON object");
        std::string name;
        try {
            name = NodeName(childNode);
        } catch (const std::exception& error) {
            // The child has no usable name yet, so the error names its parent.
            Fail(path, error.what());
        }
        std::shared_ptr<GameObject> child = GameObject::Create(name);
        // Attached before it receives components, so they are added beneath the inactive root. It
        // also puts the child in the tree that DestroyBuilt tears down.
        child->transform()->SetParent(object.transform(), false);
        try {
            if (!NodeActive(childNode)) child->SetActive(false);
        } catch (const json::Value::exception& error) {
            Fail(path + "/" + name, std::string("bad 'active': ") + error.what());
        }
        BuildNode(*child, childNode, path + "/" + name);
    }
}

void PrefabBuilder::AddComponents(GameObject& object, const json::Value& node,
                                  const std::string& path) {
    const auto components = node.find("components");
    if (components == node.end()) return;
    if (!components->is_array()) Fail(path, "'components' is no list");
    for (const json::Value& props : *components) {
        // The order of these tests matters: looking up a key with [] on a constant JSON object
        // requires that the key exists.
        if (!props.is_object() || !props.contains("type") || !props["type"].is_string()) {
            Fail(path, "a component has no \"type\"");
        }
        const std::string typeName = props["type"].get<std::string>();
        const ComponentRegistry::ComponentType* type = ComponentRegistry::Find(typeName);
        if (type == nullptr) Fail(path, "unknown component type '" + typeName + "'");
        Component& component = type->add(object);
        if (const auto enabled = props.find("enabled"); enabled != props.end()) {
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            // Only a Behaviour can be switched off, so "enabled" on any other component is
            // rejected, even when it is true.
            if (behaviour == nullptr || !enabled->is_boolean()) {
                Fail(path, "component '" + typeName + "' has a bad 'enabled'");
            }
            behaviour->SetEnabled(enabled->get<bool>());
        }
        // Fields wait because they may refer to nodes not created yet, such as a first child that
        // names the second.
        pending_.push_back({&component, type, &props, path});
    }
}

void PrefabBuilder::BindAll() {
    for (const PendingBind& each : pending_) {
        // Set before binding because ReadNode and ReadAsset build their error messages from
        // Where().
        whereNode_ = each.node;
        whereComponent_ = each.type->name;
        Binder binder = Binder::ForReading(*each.props, *this);
        try {
            each.type->bind(*each.component, binder);
        } catch (const BindError&) {
            throw;
        } catch (const std::exception& error) {
            throw BindError(fmt::format("{}: {}", Where(), error.what()));
        }
    }
    // Drops the pointers into the caller's JSON, which need not outlive the build.
    pending_.clear();
    whereNode_.clear();
    whereComponent_.clear();
}

void PrefabBuilder::DestroyBuilt() {
    // Cleared first, as the queue holds raw pointers to components that are about to be destroyed.
    pending_.clear();
    for (const auto& root : roots_) Object::DestroyImmediate(root);
    roots_.clear();
    rootActive_.clear();
}

// Gives the position of the bind in progress. Outside BindAll the node and component parts are
// empty, so errors from the first pass go through Fail with an explicit path.
std::string PrefabBuilder::Where() const {
    return fmt::format("template '{}', node '{}', component '{}'", templateName_, whereNode_,
                       whereComponent_);
}

// In a prefab the path is relative to the root and leaves out its name. In a scene the first
// segment picks the root: "World/Door" looks for "Door" below the root "World".
GameObject* PrefabBuilder::FindByPath(std::string_view path) const {
    if (roots_.empty()) return nullptr;
    if (!sceneForm_) {
        Transform* found = roots_.front()->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        // A miss moves on to the next root, so among roots of the same name the first one that
        // contains the rest of the path is used.
        if (found != nullptr) return found->gameObject();
    }
    return nullptr;
}

// Follows child positions down from the first root: [1, 0] is the first child of the root's second
// child, and [] is the root itself. Unlike a path, this tells siblings of the same name apart.
GameObject* PrefabBuilder::FindByIndices(const json::Value& indices) const {
    if (roots_.empty() || !indices.is_array()) return nullptr;
    Transform* node = roots_.front()->transform();
    for (const json::Value& index : indices) {
        if (!index.is_number_integer()) return nullptr;
        const int at = index.get<int>();
        if (at < 0 || at >= node->childCount()) return nullptr;
        node = node->GetChild(at);
    }
    return node->gameObject();
}

const std::shared_ptr<Object>& PrefabBuilder::TableEntry(const json::Value& index,
                                                         std::string_view field) const {
    // Accepts only numbers stored as unsigned, so a negative index is refused before the range
    // check. The entry itself may still be null.
    if (!index.is_number_unsigned() || index.get<std::size_t>() >= objects_.size()) {
        throw BindError(fmt::format("{}: field '{}' names no copied object", Where(), field));
    }
    return objects_[index.get<std::size_t>()];
}

// Accepts a path string, a "$node" index list or a "$object" table index. Anything else throws,
// JSON null included, so a null has to be handled before this call.
GameObject* PrefabBuilder::ReadNode(const json::Value& value, std::string_view field) {
    GameObject* found = nullptr;
    std::string named;
    if (value.is_string() && value.get_ref<const std::string&>().starts_with('@')) {
        named = value.get<std::string>();
        found = FindByPath(std::string_view(named).substr(1));
    } else if (value.is_object() && value.contains("$node")) {
        named = value.dump();
        found = FindByIndices(value["$node"]);
    } else if (value.is_object() && value.contains("$object")) {
        const std::shared_ptr<Object>& entry = TableEntry(value["$object"], field);
        // An outside object destroyed since the copy was written reads as none.
        if (!entry || !entry->IsAlive()) return nullptr;
        if (auto* object = dynamic_cast<GameObject*>(entry.get())) return object;
        // The table may hold a component where a node is wanted; its GameObject then stands for
        // it.
        if (auto* component = dynamic_cast<Component*>(entry.get())) return component->gameObject();
        return nullptr;
    } else {
        throw BindError(fmt::format("{}: field '{}' is no reference (\"@path\" or null): {}",
                                    Where(), field, value.dump()));
    }
    // Paths and index lists point into the tree being built, so a miss is an error in the data,
    // unlike an outside object that has since been destroyed.
    if (found == nullptr) {
        throw BindError(fmt::format("{}: field '{}' references '{}', which does not exist", Where(),
                                    field, named));
    }
    return found;
}

// null means no asset, "$asset" takes an object straight from the table, and a string goes through
// the lookup along with the expected type. A name that finds nothing is an error rather than an
// empty field.
std::shared_ptr<Object> PrefabBuilder::ReadAsset(const json::Value& value,
                                                 const std::type_info& type,
                                                 std::string_view field) {
    if (value.is_null()) return nullptr;
    if (value.is_object() && value.contains("$asset")) return TableEntry(value["$asset"], field);
    if (!value.is_string()) {
        throw BindError(
            fmt::format("{}: field '{}' is no asset name: {}", Where(), field, value.dump()));
    }
    const std::string& name = value.get_ref<const std::string&>();
    // Without a lookup, as when copying a live object, every asset name counts as not found.
    std::shared_ptr<Object> asset = assets_ ? assets_(name, type) : nullptr;
    if (!asset) {
        throw BindError(fmt::format("{}: field '{}' names the asset '{}', which does not exist",
                                    Where(), field, name));
    }
    return asset;
}

json::Value PrefabBuilder::WriteNode(const GameObject* target) {
    (void)target;
    // BindAll creates only reading binders, so arriving here is a programming error, not bad
    // template data.
    throw std::logic_error("PrefabBuilder only reads templates");
}

json::Value PrefabBuilder::WriteAsset(const std::shared_ptr<Object>& asset) {
    (void)asset;
    throw std::logic_error("PrefabBuilder only reads templates");
}

}  // namespace engine
