/*
 * Folds the enabled flag, waking, destruction and hierarchy activity into one flag, live_, and
 * runs a hook only when that flag flips. SetEnabled and GameObject's activation code both end in
 * SyncLiveState.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/ScriptRegistry.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncLiveState();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

void Behaviour::SyncLiveState() {
    const bool live = IsAlive() && !destroying_ && enabled_ && awakened_ &&
                      gameObject() != nullptr && gameObject()->activeInHierarchy();
    if (live == live_) return;
    // Stored before the hook runs, so a hook that calls SetEnabled is compared with the new state
    // and does not repeat this edge.
    live_ = live;
    if (Script* script = AsScript()) {
        if (Application* app = Application::Current()) app->scripts().Refresh(*script);
    }
    if (live) {
        CallbackGuard::Run("OnEnable", this, [this] { OnEnable(); });
    } else {
        CallbackGuard::Run("OnDisable", this, [this] { OnDisable(); });
    }
}

}  // namespace engine
