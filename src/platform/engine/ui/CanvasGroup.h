#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

class Camera;
class GameObject;
struct Vector2;

// Alpha, interactivity and raycast blocking for a whole subtree. Groups combine down the tree
// (alphas multiply; any group that is not interactable or does not block raycasts switches that
// off below it) up to a group with ignoreParentGroups, which starts afresh. A disabled group
// has no effect.
class CanvasGroup : public Script {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups on `object` and above it allow.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static float CombinedAlpha(const GameObject* object);

    static void RegisterComponent();

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
