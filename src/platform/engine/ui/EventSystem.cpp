/*
 * Runs one step per frame from the PreUpdate phase on the current event system. Process picks
 * touches or the mouse and hands each pointer to ProcessPointer, which raycasts once and then
 * feeds the hit to Press, Release, Hover and Drag. These share the pointer's PointerEventData,
 * kept in pointers_ between frames, so a press can be matched with a later drag or release.
 * Handlers are reached through Execute, or through ExecuteHierarchy when the event should climb to
 * the nearest object that handles it.
 */
#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace engine {
namespace {

// Measured in unscaled time from press to press, so pausing or slowing the game does not alter it.
constexpr double kDoubleClickSeconds = 0.3;

// The list runs in order of enabling, with the current system at the back. The token is owned by
// the loop callback, so it expires when that callback is dropped.
struct Registry {
    std::vector<EventSystem*> live;
    std::weak_ptr<int> hookToken;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// A hit with what it sorts by, front-most being the largest.
struct SortedHit {
    RaycastResult result;
    int modeRank = 0;
    float cameraDepth = 0.0f;
    int rootIndex = 0;
};

// The tuple compares from left to right, so a later member matters only when the earlier ones tie.
// An overlay hit with rank 1 beats a camera hit with rank 0 even if that camera's depth is 5.
auto SortKey(const SortedHit& hit) {
    return std::make_tuple(hit.modeRank, hit.cameraDepth, hit.result.sortingOrder, hit.rootIndex,
                           hit.result.depth);
}

// Walks one root canvas and appends its hits to a list shared by all the roots. Use a new instance
// for each root, because the depth counter starts at zero and runs through the whole walk.
class CanvasRaycast {
public:
    CanvasRaycast(Vector2 point, Camera* camera, int rootIndex, int modeRank,
                  std::vector<SortedHit>& hits)
        : point_(point), camera_(camera), rootIndex_(rootIndex), modeRank_(modeRank), hits_(hits) {}

    // Visits a node before its children, in sibling order, so depth grows in drawing order. The
    // sorting order is passed by value: a nested canvas that overrides it affects its own subtree
    // and not its siblings. A disabled nested canvas cuts off its whole subtree.
    void Visit(const Transform& node, int sortingOrder) {
        const GameObject* object = node.gameObject();
        if (object == nullptr || !object->activeInHierarchy()) return;
        for (const Canvas* nested : object->GetComponents<Canvas>()) {
            if (!nested->IsAlive()) continue;
            if (!nested->enabled()) return;
            if (nested->overrideSorting()) sortingOrder = nested->sortingOrder();
        }
        for (Graphic* graphic : object->GetComponents<Graphic>()) Test(*graphic, sortingOrder);
        for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), sortingOrder);
    }

private:
    void Test(Graphic& graphic, int sortingOrder) {
        if (!graphic.IsAlive() || !graphic.isActiveAndEnabled()) return;
        // Counted before the target and position tests, so graphics that are not hit still take a
        // number. A panel, a label that is no target and a button get 0, 1 and 2, and the button
        // keeps 2.
        const int depth = depth_++;
        if (!graphic.raycastTarget()) return;
        const RectTransform* rect = graphic.rectTransform();
        if (!RectTransformUtility::RectangleContainsScreenPoint(rect, point_, camera_)) return;
        if (!graphic.Raycast(point_, camera_)) return;
        SortedHit hit;
        hit.result.gameObject = graphic.gameObject();
        hit.result.graphic = &graphic;
        hit.result.eventCamera = camera_;
        hit.result.screenPosition = point_;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point_, camera_,
                                                                 hit.result.worldPosition);
        hit.result.sortingOrder = sortingOrder;
        hit.result.depth = depth;
        hit.modeRank = modeRank_;
        hit.cameraDepth = camera_ != nullptr ? camera_->depth() : 0.0f;
        hit.rootIndex = rootIndex_;
        hits_.push_back(std::move(hit));
    }

    Vector2 point_;
    Camera* camera_;
    int rootIndex_;
    int modeRank_;
    std::vector<SortedHit>& hits_;
    int depth_ = 0;
};

// Climbs from the first object, so the first match is the nearest shared ancestor. Objects in
// separate trees give null, and Hover then walks each chain up to its root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* left = a->transform(); left != nullptr; left = left->parent()) {
        if (b->transform()->IsChildOf(left)) return left->gameObject();
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto& live = State().live;
    return live.empty() ? nullptr : live.back();
}

void EventSystem::OnEnable() {
    Registry& registry = State();
    // Removing the old entry first keeps the system in the list once and moves it to the back,
    // making it current.
    std::erase(registry.live, this);
    registry.live.push_back(this);
    // Input first, so that events see this frame's samples.
    Input::EnsureSampling();
    if (registry.hookToken.expired()) {
        auto token = std::make_shared<int>(0);
        registry.hookToken = token;
        PlayerLoop::Add(LoopPhase::PreUpdate, [token] { ProcessCurrent(); });
    }
}

void EventSystem::OnDisable() {
    std::erase(State().live, this);
    // Sends the pending exit events before the pointer data is dropped; afterwards nothing would
    // remember which objects were entered.
    for (auto& [id, data] : pointers_) Hover(data, nullptr);
    pointers_.clear();
}

void EventSystem::ProcessCurrent() {
    if (EventSystem* system = current(); system != nullptr && system->IsAlive()) system->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = selected_.get();
    if (previous == selected) return;
    // Stored before the handlers run, so one that asks for the current selection already gets the
    // new object. Either object may be null, which Execute ignores.
    selected_ = selected;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

// A touch's entry is erased when it ends, so its id gives false from then on, as does an id that
// was never seen.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.pointerEnter.get() != nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<SortedHit> hits;
    int rootIndex = 0;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        // A canvas without an event camera ranks with the overlays, whatever its render mode.
        const int modeRank = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ||
                                     canvas->eventCamera() == nullptr
                                 ? 1
                                 : 0;
        CanvasRaycast raycast(eventData.position, canvas->eventCamera(), rootIndex++, modeRank,
                              hits);
        raycast.Visit(*canvas->transform(), canvas->sortingOrder());
    }
    // The comparison is reversed to put the largest key first. The index is filled in after
    // sorting, so it is the position in the final order.
    std::stable_sort(hits.begin(), hits.end(), [](const SortedHit& a, const SortedHit& b) {
        return SortKey(a) > SortKey(b);
    });
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.index = static_cast<int>(i);
        results.push_back(std::move(hits[i].result));
    }
}

RaycastResult EventSystem::RaycastFirst(Vector2 screenPosition) const {
    PointerEventData probe;
    probe.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(probe, results);
    return results.empty() ? RaycastResult{} : results.front();
}

// Creates the entry on first use and returns the same one until it is erased. References into a
// std::map survive the insertion of other pointers.
PointerEventData& EventSystem::PointerData(int pointerId) {
    auto [at, fresh] = pointers_.try_emplace(pointerId);
    if (fresh) at->second.pointerId = pointerId;
    return at->second;
}

void EventSystem::Process() {
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            PointerEventData& data = PointerData(touch.fingerId);
            const bool released =
                touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(data, touch.position, touch.phase == TouchPhase::Began, released);
            if (released) {
                // Exits must go out before the erase, which destroys the entry that data refers
                // to.
                Hover(data, nullptr);
                pointers_.erase(touch.fingerId);
            }
        }
        // While there are touches the mouse is not processed at all, so one gesture cannot arrive
        // as two pointers.
        return;
    }
    PointerEventData& mouse = PointerData(-1);
    ProcessPointer(mouse, Vector2(Input::mousePosition()), Input::GetMouseButtonDown(0),
                   Input::GetMouseButtonUp(0));
    // Comes after ProcessPointer because it sends the scroll to the object found by that call's
    // raycast.
    Scroll(mouse, Input::mouseScrollDelta());
}

// The delta is taken before the stored position is overwritten: from (100, 50) to (104, 47) it is
// (4, -3). A press starts at zero, since a new touch has no earlier position to measure from. A
// press and a release in the same frame are both handled, in that order, and a release skips hover
// and drag.
void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed,
                                 bool released) {
    data.Reset();
    data.delta = pressed ? Vector2::zero() : position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    data.pointerCurrentRaycast = RaycastFirst(position);
    if (pressed) Press(data);
    if (released) {
        Release(data);
        return;
    }
    Hover(data, data.pointerCurrentRaycast.gameObject.get());
    Drag(data);
}

// Sends exits and enters only for the parts of the two parent chains that differ. Moving from
// button A to button B inside one panel exits A and enters B, while the panel gets neither. If the
// entered object is gone or there is no new target, everything in the hovered list gets its exit,
// and a new target is then entered along its full chain.
void EventSystem::Hover(PointerEventData& data, GameObject* target) {
    GameObject* entered = data.pointerEnter.get();
    if (target == nullptr || entered == nullptr) {
        for (const Ref<GameObject>& each : data.hovered) {
            Execute<IPointerExitHandler>(
                each.get(), [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (target == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
        entered = nullptr;
    }
    if (entered == target) return;
    GameObject* common = CommonRoot(entered, target);
    for (Transform* node = entered != nullptr ? entered->transform() : nullptr; node != nullptr;
         node = node->parent()) {
        if (common != nullptr && node == common->transform()) break;
        GameObject* object = node->gameObject();
        Execute<IPointerExitHandler>(object,
                                     [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // Also drops entries whose object no longer exists, so the list does not collect dead
        // references.
        std::erase_if(data.hovered, [object](const Ref<GameObject>& each) {
            return each.get() == object || each.get() == nullptr;
        });
    }
    data.pointerEnter = target;
    for (Transform* node = target->transform(); node != nullptr; node = node->parent()) {
        if (common != nullptr && node == common->transform()) break;
        GameObject* object = node->gameObject();
        Execute<IPointerEnterHandler>(object,
                                      [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(object);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    // Done before the pointer-down event, so that a selection made by its handler is not cleared
    // again. Pressing on the object already selected leaves it selected.
    if (GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without this fallback, an object that handles clicks but not presses could not match the
    // click target in Release.
    if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::unscaledTime();
    // Each press is timed against the one before it. Presses on one object at 0.0, 0.2 and 0.4
    // seconds count 1, 2 and 3; a press on another object starts again at 1.
    const bool again = pressed != nullptr && pressed == data.lastPress.get() &&
                       now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(),
        [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// The order is up, then click or drop, then end of drag. The dragging flag and the drag target are
// cleared last, so drop and end-drag handlers can still read them.
void EventSystem::Release(PointerEventData& data) {
    GameObject* pressed = data.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(over);
    if (pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed,
                                      [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.get() != nullptr && data.dragging) {
        ExecuteHierarchy<IDropHandler>(over, [&data](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // Saved before the pressed object is cleared, because Press compares the next press with it to
    // count repeated clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag.get() != nullptr && data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.get(),
                                 [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.get();
    if (target == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
        // gives 100 against 100 and starts the drag, while (6, 7) gives 85 and does not. A handler
        // can clear useDragThreshold in OnInitializePotentialDrag to start without this distance.
        const bool far =
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        Execute<IBeginDragHandler>(target, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag is never a click, whoever handles the drag.
        data.eligibleForClick = false;
    }
    // When another object takes the drag, the pressed one gets its up event now, and clearing it
    // keeps Release from sending a second. If both are the same object, the up event waits for the
    // release.
    if (GameObject* pressed = data.pointerPress.get(); pressed != nullptr && pressed != target) {
        Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again instead of reusing target, since the handlers called above may have changed it.
    Execute<IDragHandler>(data.pointerDrag.get(), [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Scroll(PointerEventData& data, Vector2 scroll) {
    data.scrollDelta = scroll;
    if (!data.IsScrolling()) return;
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                     [&data](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::RegisterComponent() {
    ComponentRegistry::Register<EventSystem>("EventSystem", [](EventSystem& system, Binder& b) {
        b.Field("pixelDragThreshold", system.pixelDragThreshold_);
    });
}

}  // namespace engine
