#pragma once

#include <memory>
#include <string>

namespace engine {

template <class T>
class Ref;

// Base of everything the engine owns: scene objects, their components and, later, assets.
//
// Engine objects live in std::shared_ptr made by the engine's factories (GameObject::Create,
// GameObject::AddComponent, Object::Make); a component shares the control block of its
// GameObject, so holding any part of an object keeps all of its memory valid. Destruction is
// logical: a destroyed object reports IsAlive() == false and every Ref to it reads null, while
// the memory stays valid for as long as someone still holds a shared_ptr.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the life of the process; never reused.
    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return alive_; }

    // The owning pointer the engine made this object with (empty if it was not engine-made).
    std::shared_ptr<Object> SharedSelf() const { return self_.lock(); }
    const std::weak_ptr<Object>& WeakSelf() const { return self_; }

    // Destroys the object at the end of the current frame (at once when no Application runs).
    // Until then it keeps working; destroying it again, or destroying a destroyed object, does
    // nothing. Destroying a GameObject destroys its components and children.
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const std::shared_ptr<T>& object) {
        Destroy(static_cast<Object*>(object.get()));
    }
    template <class T>
    static void Destroy(const Ref<T>& object) {
        Destroy(static_cast<Object*>(object.get()));
    }
    // Destroys the object now: its OnDisable/OnDestroy callbacks run inside this call.
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const std::shared_ptr<T>& object) {
        DestroyImmediate(static_cast<Object*>(object.get()));
    }
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(static_cast<Object*>(object.get()));
    }

    // Makes a free-standing engine object (assets); scene objects have their own factories.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Object*>(object.get())->BindSelf(object);
        return object;
    }

protected:
    explicit Object(std::string name = {});

    // Carries out a destruction. Overrides tear down what they own and end with MarkDestroyed.
    virtual void DestroyNow();
    // False refuses Destroy (and logs why); a Transform is destroyed only with its GameObject.
    virtual bool CanBeDestroyed() const { return true; }

    void MarkDestroyed() { alive_ = false; }
    void BindSelf(std::weak_ptr<Object> self) { self_ = std::move(self); }

private:
    friend class Application;

    std::string name_;
    int instanceId_;
    bool alive_ = true;
    bool destroyQueued_ = false;
    std::weak_ptr<Object> self_;
};

}  // namespace engine
