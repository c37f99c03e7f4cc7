/*
 * Hands out instance ids and destroys objects, either through the Application's queue or on the
 * spot; both ways end in the virtual DestroyNow.
 */
#include "platform/engine/core/Object.h"

#include "platform/engine/core/Application.h"

namespace engine {
namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->alive_ || object->destroyQueued_) return;
    if (!object->CanBeDestroyed()) return;
    Application* app = Application::Current();
    std::shared_ptr<Object> self = object->SharedSelf();
    // The queue takes an owning pointer, so an object without one is destroyed at once.
    if (app == nullptr || !self) {
        object->DestroyNow();
        return;
    }
    object->destroyQueued_ = true;
    app->QueueDestroy(std::move(self));
}

// Ignores destroyQueued_, so an object already waiting in the queue can still be destroyed now.
void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->alive_) return;
    if (!object->CanBeDestroyed()) return;
    object->DestroyNow();
}

void Object::DestroyNow() { MarkDestroyed(); }

}  // namespace engine
