/*
 * Locks the GUI by walking the canvas tree and leaving open only the paths that lead to excluded
 * objects. Exclusions are gathered first, Activate then collects their ancestors and creates one
 * GuiObjectLocker per locked subtree, and Deactivate undoes these lockers and empties the
 * exclusions. The next lock therefore starts from a blank list and must be given its exclusions
 * again. The blocker for taps outside the GUI lives in the same tree, is switched on and off with
 * the lock, and is itself never locked.
 */
#include "tutorial/tools/TutorialInteractionLocker.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/framework/AppContent.h"

#include <algorithm>

namespace kestrune {

TutorialInteractionLocker::TutorialInteractionLocker(AppContent& appContent)
    : TutorialInteractionLocker(appContent.NonGuiInteractionLocker()) {}

// The lock root is read once, here, from the blocker's parent. With a null or parentless blocker
// the root is null and ApplyLocks visits nothing.
TutorialInteractionLocker::TutorialInteractionLocker(engine::GameObject* nonGuiInteractionLocker)
    : _nonGuiInteractionLocker(nonGuiInteractionLocker),
      _canvasTransform(nonGuiInteractionLocker != nullptr
                           ? nonGuiInteractionLocker->transform()->parent()
                           : nullptr) {}

TutorialInteractionLocker::~TutorialInteractionLocker() { Dispose(); }

// Null is ignored and a repeated object is kept once, so callers may pass the same button several
// times.
void TutorialInteractionLocker::AddExcludedGuiObject(engine::GameObject* object) {
    if (object == nullptr) return;
    const bool known = std::any_of(_excludedGuiObjects.begin(), _excludedGuiObjects.end(),
                                   [object](const auto& ref) { return ref.get() == object; });
    if (!known) _excludedGuiObjects.emplace_back(object);
}

void TutorialInteractionLocker::SetNonGuiAreaExcluded() { _nonGuiAreaExcluded = true; }

void TutorialInteractionLocker::Activate() {
    // A second call while active does nothing, so the locks in force keep the shape they had when
    // they were applied.
    if (_isActive) return;
    _isActive = true;
    ApplyLocks();
}

void TutorialInteractionLocker::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    UnapplyLocks();
    Reset();
}

// Clears only the lists for the next lock; lockers already in place stay until UnapplyLocks runs.
void TutorialInteractionLocker::Reset() {
    _excludedGuiObjects.clear();
    _nonGuiAreaExcluded = false;
}

// Answers from the exclusion list alone and doesn't inspect the tree or the lockers.
bool TutorialInteractionLocker::IsLockingAllGui() const {
    return _isActive && _excludedGuiObjects.empty();
}

bool TutorialInteractionLocker::IsLockingAll() const {
    return IsLockingAllGui() && !_nonGuiAreaExcluded;
}

void TutorialInteractionLocker::Dispose() {
    // Must come before the blocker is let go, because UnapplyLocks still needs it to switch it
    // off.
    Deactivate();
    _nonGuiInteractionLocker = nullptr;
}

// Remembers the state to return to, then turns the hits off. The former blocking value has to be
// read before it is overwritten, and it means something only when the object had a group of its
// own.
TutorialInteractionLocker::GuiObjectLocker::GuiObjectLocker(engine::GameObject& object) {
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    _hadCanvasGroup = group != nullptr;
    if (_hadCanvasGroup) {
        _hadRaycastBlock = group->blocksRaycasts();
    } else {
        group = object.AddComponent<engine::CanvasGroup>().get();
    }
    _canvasGroup = group;
    group->SetBlocksRaycasts(false);
}

void TutorialInteractionLocker::GuiObjectLocker::Dispose() {
    // An object destroyed while locked has nothing left to unlock.
    if (!_canvasGroup) return;
    if (_hadCanvasGroup) {
        _canvasGroup->SetBlocksRaycasts(_hadRaycastBlock);
    } else {
        // Removing the group immediately means that an Activate following in the same frame finds
        // no leftover group that it would take for the object's own.
        engine::Object::DestroyImmediate(_canvasGroup.get());
    }
    // Makes a second Dispose do nothing.
    _canvasGroup = nullptr;
}

// Works in two passes: it first collects the ancestors of the excluded objects, then walks down
// from the root. Example: the canvas holds A and B, B holds C and D, and C is excluded. The
// ancestor set is {B}, so the walk locks A, opens B, skips C and locks D. With no exclusions it
// would lock just A and B.
void TutorialInteractionLocker::ApplyLocks() {
    if (!_nonGuiAreaExcluded && _nonGuiInteractionLocker) {
        _nonGuiInteractionLocker->SetActive(true);
    }
    for (const auto& excluded : _excludedGuiObjects) {
        // An excluded object may have been destroyed since it was added; it then has no ancestors
        // to keep open.
        if (!excluded) continue;
        for (engine::Transform* parent = excluded->transform()->parent();
             parent != nullptr && parent != _canvasTransform; parent = parent->parent()) {
            // The set absorbs ancestors shared by several excluded objects.
            _excludedGuiObjectParents.insert(parent);
        }
    }
    if (_canvasTransform != nullptr) Visit(*_canvasTransform);
}

void TutorialInteractionLocker::UnapplyLocks() {
    // GuiObjectLocker has no destructor that unlocks, so each one must be disposed before the
    // vector is cleared; clearing alone would leave the objects locked.
    for (GuiObjectLocker& locker : _guiObjectLockers) locker.Dispose();
    _guiObjectLockers.clear();
    if (_nonGuiInteractionLocker) _nonGuiInteractionLocker->SetActive(false);
    // These are raw pointers that don't notice a destroyed transform, so they are kept no longer
    // than the lock they were collected for.
    _excludedGuiObjectParents.clear();
}

// Decides for one subtree whether to skip it, open it or lock it. The order of the checks matters:
// an excluded object that also contains another excluded one is left whole, because the exclusion
// test comes before the ancestor test.
void TutorialInteractionLocker::Visit(engine::Transform& transform) {
    // The blocker sits under the same root and has to keep taking hits, so it gets no locker.
    if (_nonGuiInteractionLocker && &transform == _nonGuiInteractionLocker->transform()) return;
    if (IsExcluded(transform)) return;
    // A canvas group acts on everything beneath it, so one placed here would also silence the
    // excluded object below. The children are judged one by one instead.
    if (&transform == _canvasTransform || _excludedGuiObjectParents.contains(&transform)) {
        for (int i = 0; i < transform.childCount(); ++i) {
            if (engine::Transform* child = transform.GetChild(i)) Visit(*child);
        }
        return;
    }
    // One group covers the whole subtree, so the walk goes no deeper.
    _guiObjectLockers.emplace_back(*transform.gameObject());
}

// Matches the object itself, not its descendants; they need no test, because Visit turns back at
// the excluded object.
bool TutorialInteractionLocker::IsExcluded(const engine::Transform& transform) const {
    return std::any_of(_excludedGuiObjects.begin(), _excludedGuiObjects.end(),
                       [&transform](const auto& ref) {
                           return ref && ref->transform() == &transform;
                       });
}

}  // namespace kestrune
