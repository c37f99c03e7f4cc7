#pragma once

#include "platform/engine/core/Ref.h"

#include <set>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace kestrune {

class AppContent;

// Makes every control under the canvas stop taking taps but the excluded objects (the buttons a
// step waits for), and optionally the taps outside the GUI too. It gives each top-most locked
// object a canvas group that blocks no pointer hits (or switches off the hits of the group it
// already has), and takes every such change back when it is deactivated. New exclusions apply at
// the next Activate; Deactivate forgets them.
class TutorialInteractionLocker {
public:
    // The scene's blocker of taps that no GUI element takes; its parent is the root under which
    // objects are locked. Once either is destroyed, there is nothing left to lock.
    explicit TutorialInteractionLocker(AppContent& appContent);
    explicit TutorialInteractionLocker(engine::GameObject* nonGuiInteractionLocker);
    TutorialInteractionLocker(const TutorialInteractionLocker&) = delete;
    TutorialInteractionLocker& operator=(const TutorialInteractionLocker&) = delete;
    ~TutorialInteractionLocker();

    void AddExcludedGuiObject(engine::GameObject* object);
    // Taps outside the GUI stay possible.
    void SetNonGuiAreaExcluded();
    void Activate();
    void Deactivate();
    // Forgets the exclusions.
    void Reset();
    bool IsActive() const { return _isActive; }
    bool IsLockingAllGui() const;
    bool IsLockingAll() const;
    void Dispose();

    // One locked object: the canvas group it had, with its former raycast blocking, or one
    // added for the lock.
    class GuiObjectLocker {
    public:
        explicit GuiObjectLocker(engine::GameObject& object);
        // Gives the own group its blocking back, or removes the added group at once.
        void Dispose();

    private:
        engine::Ref<engine::CanvasGroup> _canvasGroup;
        bool _hadCanvasGroup = false;
        bool _hadRaycastBlock = false;
    };

private:
    void ApplyLocks();
    void UnapplyLocks();
    void Visit(engine::Transform& transform);
    bool IsExcluded(const engine::Transform& transform) const;

    bool _isActive = false;
    std::vector<engine::Ref<engine::GameObject>> _excludedGuiObjects;
    bool _nonGuiAreaExcluded = false;
    engine::Ref<engine::GameObject> _nonGuiInteractionLocker;
    engine::Ref<engine::Transform> _canvasTransform;
    std::set<const engine::Transform*> _excludedGuiObjectParents;
    std::vector<GuiObjectLocker> _guiObjectLockers;
};

}  // namespace kestrune
