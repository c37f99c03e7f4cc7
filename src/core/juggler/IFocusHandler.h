#pragma once

namespace vornhald {

// Registered with the Juggler; called when the application gains (true) or loses (false) the
// input focus.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnFocus(bool hasFocus) = 0;
};

}  // namespace vornhald
