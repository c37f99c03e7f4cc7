/*
 * Queues layout roots and rebuilds them, and answers what size a rect wants. MarkLayoutForRebuild
 * climbs to the root and stores it once in the shared state; RebuildPending later takes the whole
 * queue and runs Rebuild on each root. Rebuild alternates two tree walks, PerformCalculation from
 * the leaves up and PerformControl from the root down. Both walks and the size queries see live
 * components only, so a disabled one counts as absent.
 */
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutController.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/ILayoutGroup.h"
#include "platform/engine/ui/layout/ILayoutSelfController.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {
namespace {

// rebuilding is a depth rather than a flag: if a layout callback forces another rebuild,
// isRebuilding stays true until the outer one is done too.
struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    int rebuilding = 0;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

// The interfaces do not derive from Component, so the cast goes across to the object's component
// side. A component that is no Behaviour has no enabled state and counts as live while it is
// alive.
template <class T>
bool IsLive(const T* item) {
    const auto* component = dynamic_cast<const Component*>(item);
    if (component == nullptr || !component->IsAlive()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class T>
std::vector<T*> LiveComponents(const RectTransform* rect) {
    std::vector<T*> live;
    if (rect == nullptr || rect->gameObject() == nullptr) return live;
    for (T* each : rect->gameObject()->GetComponents<T>()) {
        if (IsLive(each)) live.push_back(each);
    }
    return live;
}

bool HasLiveGroup(const RectTransform* rect) { return !LiveComponents<ILayoutGroup>(rect).empty(); }

int DepthOf(const Transform* node) {
    int depth = 0;
    for (; node != nullptr; node = node->parent()) ++depth;
    return depth;
}

// Children come before the rect's own elements because a group adds up sizes its children must
// already have computed. A child without a RectTransform casts to null, which ends the walk there.
template <class Action>
void PerformCalculation(RectTransform* rect, Action action) {
    if (rect == nullptr) return;
    const std::vector<ILayoutElement*> elements = LiveComponents<ILayoutElement>(rect);
    // A subtree without elements or groups here is laid out from its own roots, if at all.
    if (elements.empty() && !HasLiveGroup(rect)) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        PerformCalculation(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
    }
    for (ILayoutElement* element : elements) action(*element);
}

// Stops at a rect without live controllers, so groups further down are not reached from here; they
// are laid out as roots of their own.
template <class Action>
void PerformControl(RectTransform* rect, Action action) {
    if (rect == nullptr) return;
    const std::vector<ILayoutController*> controllers = LiveComponents<ILayoutController>(rect);
    if (controllers.empty()) return;
    // Controllers of the own size first, then those that place the children inside it.
    for (ILayoutController* each : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(each) != nullptr) action(*each);
    }
    for (ILayoutController* each : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(each) == nullptr) action(*each);
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        PerformControl(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
    }
}

// The order of the four passes matters: widths are final before any vertical input is calculated,
// so an element whose height depends on its width can use the width just set.
void Rebuild(RectTransform* root) {
    RebuildState& state = State();
    ++state.rebuilding;
    PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    --state.rebuilding;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr || !rect->IsAlive() || rect->gameObject() == nullptr) return;
    RectTransform* root = rect;
    for (RectTransform* parent = rect->parentRect(); parent != nullptr && HasLiveGroup(parent);
         parent = parent->parentRect()) {
        root = parent;
    }
    // When the climb found no group above, the rect is worth queuing only if it has a controller
    // itself.
    if (root == rect && LiveComponents<ILayoutController>(rect).empty()) return;
    RebuildState& state = State();
    const bool known = std::any_of(state.pending.begin(), state.pending.end(),
                                   [root](const Ref<RectTransform>& each) { return each == root; });
    if (known) return;
    state.pending.emplace_back(root);
    CanvasUpdateRegistry::EnsureRunning();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr || !rect->IsAlive()) return;
    Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    // Taking the queue out first means that roots marked during these rebuilds land in a fresh
    // list and wait for the next call, instead of changing the vector being looped over.
    std::vector<Ref<RectTransform>> pending = std::move(State().pending);
    State().pending.clear();
    std::erase_if(pending, [](const Ref<RectTransform>& each) {
        return each.get() == nullptr || !each->gameObject()->activeInHierarchy();
    });
    // Outer roots go first, as rebuilding one may resize a rect that holds a deeper root. The
    // deeper one then lays out inside its final size.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return DepthOf(a.get()) < DepthOf(b.get());
    });
    for (const Ref<RectTransform>& each : pending) {
        // Looked up again because an earlier rebuild in this loop may have destroyed the rect.
        if (RectTransform* rect = each.get()) Rebuild(rect);
    }
}

bool LayoutRebuilder::isRebuilding() { return State().rebuilding > 0; }

// A negative candidate is skipped before it can raise bestPriority, so an unset element does not
// hide lower ones. With 120 at priority 0, then -1 and 50 at priority 1, the result is 50; a
// further 80 at priority 1 would make it 80. The default remains when no element has an opinion,
// but a null rect gives 0 whatever the default.
float LayoutRebuilder::GetLayoutProperty(
    const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
    float defaultValue) {
    if (rect == nullptr) return 0.0f;
    float value = defaultValue;
    int bestPriority = INT_MIN;
    for (const ILayoutElement* element : LiveComponents<ILayoutElement>(rect)) {
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = property(*element);
        if (candidate < 0.0f) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutRebuilder::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const auto& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const auto& e) { return e.minHeight(); }, 0.0f);
}

// Raised to the minimum when the elements disagree: a minimum of 100 and a preferred size of 60
// give 100.
float LayoutRebuilder::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        return std::max(GetMinSize(rect, 0),
                        GetLayoutProperty(
                            rect, [](const auto& e) { return e.preferredWidth(); }, 0.0f));
    }
    return std::max(GetMinSize(rect, 1),
                    GetLayoutProperty(
                        rect, [](const auto& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const auto& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const auto& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
