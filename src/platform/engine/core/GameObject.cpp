/*
 * Owns the components of a node and keeps activeInHierarchy_ in step with the node's own switch,
 * its parent and its scene. Changes go through RefreshActive, which runs the component callbacks
 * when the state flips and then descends to the children. Callbacks may change the tree or the
 * components, so the loops that run them work on snapshots. Components that are removed move to
 * detached_ and are not freed at once, which keeps pointers in those snapshots usable.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/ScriptRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace engine {
namespace {

Application& RequireApplication() {
    Application* app = Application::Current();
    if (app == nullptr) throw std::logic_error("No engine Application is running");
    return *app;
}

// Erasing may drop the last owning reference, so callers hold one of their own while they still
// use the object.
void RemoveFrom(std::vector<std::shared_ptr<GameObject>>& list, const GameObject* object) {
    std::erase_if(
        list, [object](const std::shared_ptr<GameObject>& each) { return each.get() == object; });
}

}  // namespace

GameObject::GameObject(PassKey, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    // Called for its check alone: without a running Application this throws before anything is
    // made.
    RequireApplication();
    auto object = std::make_shared<GameObject>(PassKey{}, std::move(name));
    // Must come before Attach, which builds the component's own reference from SharedSelf.
    object->BindSelf(object);
    object->Attach(std::make_unique<Transform>());
    const Scene scene = SceneManager::GetActiveScene();
    object->sceneHandle_ = scene.handle();
    SceneManager::RootsOf(scene.handle())->push_back(object);
    // Comes last because ShouldBeActive looks up the scene through sceneHandle_; components wake
    // only once the object is in the root list.
    object->RefreshActive();
    return object;
}

Scene GameObject::scene() const { return Scene(IsAlive() ? sceneHandle_ : 0); }

std::shared_ptr<GameObject> GameObject::SharedGameObject() const {
    return std::static_pointer_cast<GameObject>(SharedSelf());
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent the computed state stays false, so no callback runs and only the
    // switch is remembered.
    RefreshActive();
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t scriptHooks) {
    if (!IsAlive()) {
        throw std::logic_error("AddComponent: the GameObject '" + name() + "' is destroyed");
    }
    Component& attached = *component;
    attached.owner_ = this;
    // An aliasing pointer: it points at the component but shares the GameObject's reference count,
    // so holding a component keeps its whole GameObject in memory.
    attached.BindSelf(std::shared_ptr<Object>(SharedSelf(), static_cast<Object*>(&attached)));
    if (transform_ == nullptr) transform_ = dynamic_cast<Transform*>(&attached);
    components_.push_back(std::move(component));
    // The script is registered before it can wake, because SyncLiveState refreshes its registry
    // entry when it goes live.
    if (Script* script = attached.AsScript())
        RequireApplication().scripts().Add(*script, scriptHooks);
    if (activeInHierarchy_) AwakeAndEnable(attached);
    return attached;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    if (!IsAlive()) {
        throw std::logic_error("AddComponent: the GameObject '" + name() + "' is destroyed");
    }
    const Transform& incoming = *replacement;
    const Transform& current = *transform_;
    // typeid on a reference gives the dynamic type. Only a plain Transform may be replaced, and
    // only by a derived type; plain for plain, or anything for a derived one, throws.
    if (typeid(incoming) == typeid(Transform) || typeid(current) != typeid(Transform)) {
        throw std::logic_error("AddComponent: the GameObject '" + name() +
                               "' has a transform already");
    }
    Transform& old = *transform_;
    Transform& fresh = *replacement;
    fresh.owner_ = this;
    fresh.BindSelf(std::shared_ptr<Object>(SharedSelf(), static_cast<Object*>(&fresh)));
    fresh.TakeOver(old);
    // The transform keeps the first place among the components.
    auto slot = std::find_if(components_.begin(), components_.end(),
                             [&old](const auto& each) { return each.get() == &old; });
    // The old transform is kept, not freed, so pointers to it still lead to valid memory; the
    // emptied slot then takes the replacement.
    detached_.push_back(std::move(*slot));
    *slot = std::move(replacement);
    transform_ = &fresh;
    old.MarkDestroyed();
    if (activeInHierarchy_) AwakeAndEnable(fresh);
}

void GameObject::DetachComponent(Component& component) {
    auto slot = std::find_if(components_.begin(), components_.end(),
                             [&component](const auto& each) { return each.get() == &component; });
    if (slot == components_.end()) return;
    // Moved, not freed: Component::DestroyNow is still running on this component and calls
    // FinishDestroy after this returns.
    detached_.push_back(std::move(*slot));
    components_.erase(slot);
}

void GameObject::AwakeAndEnable(Component& component) {
    if (!component.awakened_) {
        // Set before the call, so an Awake that deactivates and reactivates its object does not
        // run again. An exception in Awake is logged and the component still goes on to the sync
        // below.
        component.awakened_ = true;
        CallbackGuard::Run("Awake", &component, [&component] { component.Awake(); });
    }
    if (Behaviour* behaviour = component.AsBehaviour()) behaviour->SyncLiveState();
}

bool GameObject::ShouldBeActive() const {
    if (!IsAlive() || destroying_ || !activeSelf_) return false;
    const Transform* parent = transform_ != nullptr ? transform_->parent() : nullptr;
    // Reads the parent's stored result instead of walking to the root, which is why RefreshActive
    // must settle a parent before its children.
    if (parent != nullptr) return parent->gameObject()->activeInHierarchy_;
    return SceneManager::Find(sceneHandle_) != nullptr;
}

void GameObject::RefreshActive() {
    const bool active = ShouldBeActive();
    if (active == activeInHierarchy_) return;
    // A callback may drop the last other reference to this object while the function still needs
    // its members.
    const std::shared_ptr<Object> keep = SharedSelf();
    // Changed before the callbacks, because SyncLiveState reads it to decide between OnEnable and
    // OnDisable.
    activeInHierarchy_ = active;
    if (active) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Children work out their own state from ours as it is now: callbacks above may have
    // changed it again, or moved children away.
    const std::vector<std::shared_ptr<GameObject>> children = transform_->children_;
    // The copy lets callbacks edit children_ during the loop, and its shared pointers keep each
    // child in memory until its turn.
    for (const auto& child : children) {
        if (child->transform_->parent_ == transform_) child->RefreshActive();
    }
}

void GameObject::ActivateComponents() {
    for (Component* component : SnapshotComponents()) {
        // An earlier callback has deactivated the object again, and that nested call has done its
        // own pass; waking the rest would contradict it.
        if (!activeInHierarchy_) return;
        if (component->IsAlive() && component->owner_ == this) AwakeAndEnable(*component);
    }
}

void GameObject::DeactivateComponents() {
    for (Component* component : SnapshotComponents()) {
        if (activeInHierarchy_) return;
        if (Behaviour* behaviour = component->AsBehaviour()) behaviour->SyncLiveState();
        // Follows the sync, so routines still running after OnDisable are stopped as well.
        if (Script* script = component->AsScript()) script->StopAllRoutines();
    }
}

std::vector<Component*> GameObject::SnapshotComponents() const {
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& component : components_) snapshot.push_back(component.get());
    return snapshot;
}

// A parent is listed before its children, and DestroyNow's OnDestroy calls follow that order.
void GameObject::CollectSubtree(std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(SharedGameObject());
    for (const auto& child : transform_->children_) child->CollectSubtree(out);
}

void GameObject::SetSceneRecursive(int sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (const auto& child : transform_->children_) child->SetSceneRecursive(sceneHandle);
}

void GameObject::DestroyNow() {
    if (!IsAlive() || destroying_) return;
    std::vector<std::shared_ptr<GameObject>> doomed;
    CollectSubtree(doomed);
    // The whole subtree is marked before any callback: ShouldBeActive is now false for each
    // object, and a nested DestroyNow on one of them returns at once.
    for (const auto& object : doomed) object->destroying_ = true;
    // OnDisable down the tree, parents first; deactivation stops the routines.
    RefreshActive();
    // OnDestroy runs in a pass of its own, before this function takes any object out of the tree,
    // so a callback can still reach its parent and children.
    for (const auto& object : doomed) {
        for (Component* component : object->SnapshotComponents()) component->RunOnDestroy();
    }
    // Objects that callbacks attached meanwhile go too, without callbacks; objects they moved
    // elsewhere go all the same.
    CollectSubtree(doomed);
    for (const auto& object : doomed) {
        // The second collection repeats objects that are still in place: an untouched parent with
        // one child makes four entries, and the last two are skipped here.
        if (!object->IsAlive()) continue;
        object->LeaveTree();
        for (Component* component : object->SnapshotComponents()) component->FinishDestroy();
        object->activeInHierarchy_ = false;
        // Cleared only after LeaveTree, which needs the handle to find the root list.
        object->sceneHandle_ = 0;
        object->MarkDestroyed();
    }
    if (Application* app = Application::Current()) {
        for (auto& object : doomed) app->KeepUntilFrameEnd(std::move(object));
    }
}

void GameObject::LeaveTree() {
    // A child is held by its parent's list and a root by its scene's list, so just one of them has
    // to let go.
    if (Transform* parent = transform_->parent_) {
        RemoveFrom(parent->children_, this);
        transform_->parent_ = nullptr;
    } else if (auto* roots = SceneManager::RootsOf(sceneHandle_)) {
        RemoveFrom(*roots, this);
    }
}

void GameObject::VisitLoaded(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (int handle : SceneManager::LoadedHandles()) {
        auto* roots = SceneManager::RootsOf(handle);
        if (roots == nullptr) continue;
        // Copied because the visitor may add or remove roots; the copy also keeps the visited
        // roots in memory.
        const std::vector<std::shared_ptr<GameObject>> snapshot = *roots;
        for (const auto& root : snapshot) {
            const bool goOn =
                root->VisitSubtree(includeInactive, [&visit](const GameObject& object) {
                    return visit(const_cast<GameObject&>(object));
                });
            if (!goOn) return;
        }
    }
}

bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    // Children of an inactive object are inactive too: the whole branch is skipped.
    if (!includeInactive && !activeInHierarchy_) return true;
    // Visits a parent before its children. False ends the whole walk, while the true returned for
    // a skipped branch lets the siblings go on.
    if (!visit(*this)) return false;
    for (const auto& child : transform_->children_) {
        if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

// Returns the first match in depth-first order over the loaded scenes, so of several active
// objects with one name the earliest wins; inactive ones are not found.
GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitLoaded(false, [&found, name](GameObject& object) {
        if (object.name() != name) return true;
        found = &object;
        return false;
    });
    return found;
}

void GameObject::DontDestroyOnLoad(Object* object) {
    GameObject* target = dynamic_cast<GameObject*>(object);
    if (target == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) target = component->gameObject();
    }
    if (target == nullptr || !target->IsAlive()) return;
    if (target->transform_->parent_ != nullptr) {
        Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects");
        return;
    }
    const int handle = SceneManager::DontDestroyOnLoadHandle();
    if (target->sceneHandle_ == handle) return;
    // The root list may hold the only owning reference, and the object has to survive between the
    // two lists.
    const std::shared_ptr<GameObject> keep = target->SharedGameObject();
    if (auto* roots = SceneManager::RootsOf(target->sceneHandle_)) RemoveFrom(*roots, target);
    SceneManager::RootsOf(handle)->push_back(keep);
    // Each node stores its own handle, so the descendants must be updated along with the root.
    target->SetSceneRecursive(handle);
}

}  // namespace engine
