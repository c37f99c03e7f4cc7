#pragma once

namespace vornhald {

// Registered with the Juggler; called once, when the application quits.
class IQuitHandler {
public:
    virtual ~IQuitHandler() = default;
    virtual void OnQuit() = 0;
};

}  // namespace vornhald
