#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// A component that can be switched on and off. It is "live" while it is enabled, awake and
// its GameObject is active in the hierarchy; OnEnable and OnDisable mark the edges, always in
// pairs.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}

    Behaviour* AsBehaviour() override { return this; }

private:
    friend class GameObject;
    friend class Component;
    friend class ScriptRegistry;

    // Calls OnEnable or OnDisable when the live state differs from the last one reported.
    void SyncLiveState();

    bool enabled_ = true;
    bool live_ = false;
};

}  // namespace engine
