/*
 * Maintains the parent and child links of objects and converts between local and world space. Only
 * local values are stored; world values are computed on each call by recursing through the
 * parents, so moving a parent needs no update of its children. Child and root lists share
 * ownership of GameObjects, while parent_ is a plain pointer, and reparenting has to change both
 * sides together. Sibling order is simply the order of whichever list holds the object.
 */
#include "platform/engine/core/Transform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// A world value can't be recovered through an axis scaled to zero, so 0 stands in for an infinity
// or NaN.
float DivideOrZero(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}

}  // namespace

bool Transform::CanBeDestroyed() const {
    Log::Error("Can't destroy the Transform of '" + name() + "'; destroy its GameObject instead");
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = gameObject();
    if (!IsAlive() || object == nullptr || !object->IsAlive() || parent == parent_) return;
    // IsChildOf also holds for the transform itself, so this refuses self-parenting as well as
    // descendants. Either would form a cycle, and the walks up the parents would never end.
    if (parent != nullptr && (!parent->IsAlive() || parent->IsChildOf(this))) {
        throw std::invalid_argument("SetParent: '" + parent->name() + "' can't be the parent of '" +
                                    name() + "'");
    }
    // The world values must be read while the old parent is still linked, since they are computed
    // through it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // The lists own the object, so this reference keeps it alive between leaving one and joining
    // the next.
    const std::shared_ptr<GameObject> self = object->SharedGameObject();
    OnBeforeParentChange();
    object->LeaveTree();
    parent_ = parent;
    if (parent != nullptr) {
        // The object joins as the last sibling, whatever its index was before.
        parent->children_.push_back(self);
        const int sceneHandle = parent->gameObject()->sceneHandle_;
        if (object->sceneHandle_ != sceneHandle) object->SetSceneRecursive(sceneHandle);
    } else if (auto* roots = SceneManager::RootsOf(object->sceneHandle_)) {
        roots->push_back(self);
    }
    // parent_ is already the new one here, so the setters convert the saved values into its space.
    // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale_ =
            parent != nullptr ? DivideOrZero(worldScale, parent->lossyScale()) : worldScale;
    }
    OnParentChanged(worldPositionStays);
    object->RefreshActive();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)]->transform();
}

// Roots and children go through the same list type, which lets the sibling methods treat them
// alike.
std::vector<std::shared_ptr<GameObject>>* Transform::Siblings() const {
    if (parent_ != nullptr) return &parent_->children_;
    const GameObject* object = gameObject();
    return object != nullptr && object->IsAlive() ? SceneManager::RootsOf(object->sceneHandle_)
                                                  : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = Siblings();
    if (siblings == nullptr) return 0;
    const GameObject* object = gameObject();
    const auto at = std::find_if(siblings->begin(), siblings->end(),
                                 [object](const auto& each) { return each.get() == object; });
    // 0 also stands for an object that is not found in the list.
    return at == siblings->end() ? 0 : static_cast<int>(at - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (siblings == nullptr || siblings->empty()) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    auto begin = siblings->begin();
    // Rotating only the range between the two places keeps the others in order. In A, B, C, D,
    // moving index 0 to 2 gives B, C, A, D, and moving index 3 to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
}

void Transform::SetAsLastSibling() {
    if (const auto* siblings = Siblings()) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

// Takes one segment per round: "Arm/Hand" looks for Arm among the children, then for Hand among
// Arm's. There is no backtracking, so if the first Arm has no Hand the result is null even when a
// second Arm has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    if (path.empty()) return const_cast<Transform*>(current);
    while (current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name() == segment) {
                next = child->transform();
                break;
            }
        }
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        path.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == ancestor) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent changes children_ as it moves each child out, so the loop walks a copy.
    const std::vector<std::shared_ptr<GameObject>> children = children_;
    for (const auto& child : children) child->transform()->SetParent(nullptr, true);
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent rotation * local = rotation for the local part; the inverse must stand on the
    // left because quaternion products don't commute.
    localRotation_ =
        parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Applies scale, then rotation, then translation, and hands the result to the parent, which does
// the same one level up.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent =
        localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting from the topmost ancestor. With no parent or
// rotation, position 1 and scale 2 on an axis, world 5 becomes (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent =
        parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(Quaternion::Inverse(localRotation_) * (inParent - localPosition_),
                        localScale_);
}

// The parent's list holds GameObjects, not transforms, so it needs no change. The children do
// point at the old transform and are redirected here, and the old one is left with no links into
// the tree.
void Transform::TakeOver(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    old.parent_ = nullptr;
    for (const auto& child : children_) child->transform_->parent_ = this;
}

}  // namespace engine
