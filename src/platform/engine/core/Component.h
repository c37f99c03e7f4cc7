#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace engine {

class Behaviour;
class GameObject;
class Script;
class Transform;

// A part of a GameObject, which owns it. Made only through GameObject::AddComponent; the
// GameObject is set right after construction, so constructors must not look at it.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    // A component is named after its GameObject.
    const std::string& name() const override;
    void SetName(std::string name) override;

protected:
    Component() = default;

    // Once, when the GameObject is first active in the hierarchy (inside AddComponent when it
    // already is).
    virtual void Awake() {}
    // Once, when the component is destroyed, if Awake ran.
    virtual void OnDestroy() {}

    void DestroyNow() override;

    // Engine-side casts, so that the frame's hot paths need no dynamic_cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual Script* AsScript() { return nullptr; }

private:
    friend class Behaviour;
    friend class GameObject;
    friend class ScriptRegistry;
    friend class Transform;

    // OnDestroy if Awake ran; at most once.
    void RunOnDestroy();
    // The last step of a destruction: the component counts as destroyed from here on.
    void FinishDestroy();

    GameObject* owner_ = nullptr;
    bool awakened_ = false;
    bool destroying_ = false;
    bool destroyCalled_ = false;
};

}  // namespace engine
