/*
 * Answers what the groups on an object and its ancestors add up to, through one upward walk that
 * the three queries share. Each query passes a lambda that folds a group into its result and says
 * whether to go on. Nothing is cached, so a query reads the parents and values as they are at the
 * call.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"

namespace engine {
namespace {

// Visits the live groups from `object` upwards until one ignores its parents; `visit` returns
// false to stop early.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    // A null object gives no steps, so the queries return their starting values: true, or an alpha
    // of 1.
    for (const Transform* node = object != nullptr ? object->transform() : nullptr; node != nullptr;
         node = node->parent()) {
        // Only noted here, so that the other groups on the same object still count before the walk
        // ends.
        bool stop = false;
        for (const CanvasGroup* group : node->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsAlive() || !group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) {
        // Plain assignment is enough: the walk ends at the first false, so the last value written
        // is the answer.
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) {
        allowed = group.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Goes on even at zero. Groups of 0.5 and 0.5 give 0.25.
    ForEachGroup(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

void CanvasGroup::RegisterComponent() {
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, Binder& b) {
        b.Field("alpha", group.alpha_);
        b.Field("interactable", group.interactable_);
        b.Field("blocksRaycasts", group.blocksRaycasts_);
        b.Field("ignoreParentGroups", group.ignoreParentGroups_);
    });
}

}  // namespace engine
