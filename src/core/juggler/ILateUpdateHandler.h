#pragma once

namespace vornhald {

// Registered with the Juggler; called once per frame, in the late per-frame step, after every
// update.
class ILateUpdateHandler {
public:
    virtual ~ILateUpdateHandler() = default;
    virtual void OnLateUpdate() = 0;
};

}  // namespace vornhald
