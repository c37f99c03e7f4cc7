#pragma once

namespace vornhald {

// Registered with the Juggler; called once per frame after every update handler, with the
// frame's delta time in seconds of scaled game time.
class IAnimateHandler {
public:
    virtual ~IAnimateHandler() = default;
    virtual void AdvanceTime(float dt) = 0;
};

}  // namespace vornhald
