#pragma once

#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "platform/engine/input/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

// Turns the sampled pointer and touches into UI events, right after input is sampled (before
// scripts' Update). Each frame, for every pointer: a raycast over the enabled canvases finds
// the graphics under it, front-most first (overlay canvases over camera ones, then by sorting
// order, then by drawing order: later siblings and children over earlier ones); canvas groups
// that do not block raycasts, masks and graphics that are no raycast targets let it through.
//
// A press goes to the nearest IPointerDownHandler at or above the hit (else the nearest click
// handler), the release to the pressed object; a click follows when the release hits the same
// click handler and no drag began. A drag begins once the pointer moved pixelDragThreshold
// pixels from the press, on the nearest IDragHandler; the pressed object then gets its release
// at once and no click. Touches are used when there are any, else the mouse's left button.
//
// The event system is a component: the most recently enabled live one is current.
class EventSystem : public Script {
public:
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected);
    // Whether the pointer (by id; -1 the mouse) was over a UI object at the last update.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every graphic under the pointer's position, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    RaycastResult RaycastFirst(Vector2 screenPosition) const;

    // Calls `call(handler, eventData)` on every live component of `target` that is a Handler.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call&& call);
    // Execute on the nearest object at or above `root` that has a Handler; returns it.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* root, Call&& call);
    // The nearest object at or above `root` with a live Handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root);
    template <class Handler>
    static bool CanHandle(const GameObject* object);

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ProcessCurrent();
    void Process();
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released);
    void Hover(PointerEventData& data, GameObject* target);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Scroll(PointerEventData& data, Vector2 scroll);
    PointerEventData& PointerData(int pointerId);

    int pixelDragThreshold_ = 10;
    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
};

template <class Handler>
bool EventSystem::CanHandle(const GameObject* object) {
    if (object == nullptr || !object->IsAlive()) return false;
    for (Handler* handler : object->GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component == nullptr || !component->IsAlive()) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        if (behaviour == nullptr || behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

template <class Handler, class Call>
bool EventSystem::Execute(GameObject* target, Call&& call) {
    if (target == nullptr || !target->IsAlive()) return false;
    bool handled = false;
    for (Handler* handler : target->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component == nullptr || !component->IsAlive()) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        handled = true;
        CallbackGuard::Run("UI event", component, [&] { call(*handler); });
    }
    return handled;
}

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* root) {
    for (Transform* node = root != nullptr ? root->transform() : nullptr; node != nullptr;
         node = node->parent()) {
        if (CanHandle<Handler>(node->gameObject())) return node->gameObject();
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* EventSystem::ExecuteHierarchy(GameObject* root, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target != nullptr) Execute<Handler>(target, call);
    return target;
}

}  // namespace engine
