#pragma once

namespace vornhald {

// Registered with the Juggler; called once per frame, in the frame-loop hub's update step.
class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace vornhald
