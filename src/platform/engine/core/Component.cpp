/*
 * Runs the steps of a component's destruction and takes its name and transform from the owning
 * GameObject. DestroyNow removes a single component; for a whole subtree GameObject::DestroyNow
 * calls RunOnDestroy and FinishDestroy itself. The flags are set before the callbacks, so a nested
 * call cannot run them twice.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/ScriptRegistry.h"

namespace engine {

Transform* Component::transform() const {
    return owner_ != nullptr ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    return owner_ != nullptr ? owner_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (owner_ != nullptr) {
        owner_->SetName(std::move(name));
        return;
    }
    Object::SetName(std::move(name));
}

void Component::DestroyNow() {
    if (!IsAlive() || destroying_) return;
    // Holding the component holds its GameObject's memory through the callbacks below.
    std::shared_ptr<Object> keep = SharedSelf();
    // Must precede the sync: it forces the live state to false, which is what brings out OnDisable
    // before OnDestroy.
    destroying_ = true;
    if (Behaviour* behaviour = AsBehaviour()) behaviour->SyncLiveState();
    if (Script* script = AsScript()) script->StopAllRoutines();
    RunOnDestroy();
    if (owner_ != nullptr) owner_->DetachComponent(*this);
    FinishDestroy();
    if (Application* app = Application::Current()) app->KeepUntilFrameEnd(std::move(keep));
}

void Component::RunOnDestroy() {
    if (!awakened_ || destroyCalled_) return;
    destroyCalled_ = true;
    CallbackGuard::Run("OnDestroy", this, [this] { OnDestroy(); });
}

void Component::FinishDestroy() {
    if (!IsAlive()) return;
    destroying_ = true;
    // Cleared without OnDisable, since components attached during their GameObject's destruction
    // end here without callbacks.
    if (Behaviour* behaviour = AsBehaviour()) behaviour->live_ = false;
    if (Script* script = AsScript()) {
        script->StopAllRoutines();
        if (Application* app = Application::Current()) app->scripts().Remove(*script);
    }
    MarkDestroyed();
}

}  // namespace engine
