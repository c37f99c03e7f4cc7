#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Place of a GameObject in the tree and in space. Every GameObject has exactly one; it is
// destroyed only with its GameObject. A parent owns its children; a root belongs to its scene,
// and sibling indices of roots are their order in the scene.
//
// World values compose the local ones through the parents: position and TransformPoint are
// exact for any scale and rotation; rotation is the product of the rotations; lossyScale is the
// product of the local scales, which ignores the skew that rotated non-uniform scales cause.
//
// Subclasses (rect transforms) replace the plain Transform of a GameObject through
// GameObject::AddComponent<T>() and hear about parent changes through OnParentChanged.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps world position, rotation and (as far as it can) scale; otherwise
    // the local values are kept. Reparenting updates activeInHierarchy and so may call OnEnable
    // or OnDisable. Throws std::invalid_argument for a parent that is this transform, one of
    // its descendants or destroyed. A child moves into its parent's scene; an unparented object
    // stays a root of the scene it is in.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A path of child names separated by '/', relative to this transform; inactive children
    // count. The first child with a matching name is taken at each step. "" is this transform.
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for any descendant of `ancestor`.
    bool IsChildOf(const Transform* ancestor) const;
    // Unparents every child, keeping their world positions.
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    // A zero scale axis maps to 0 on that axis.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

protected:
    // Just before the parent changes (the old parent is still in place).
    virtual void OnBeforeParentChange() {}
    // After the parent changed, before activeInHierarchy is brought up to date.
    virtual void OnParentChanged() {}
    // The same, told whether the world values were kept; by default it calls the one above.
    virtual void OnParentChanged(bool worldPositionStays) {
        (void)worldPositionStays;
        OnParentChanged();
    }

    bool CanBeDestroyed() const override;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

private:
    friend class GameObject;

    // The list this transform is in: the parent's children or the scene's roots (null when it
    // is in neither, once destroyed).
    std::vector<std::shared_ptr<GameObject>>* Siblings() const;
    // Takes the place of `old` in the tree, with its local values.
    void TakeOver(Transform& old);

    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace engine
