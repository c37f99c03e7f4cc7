#pragma once

namespace vornhald {

// Registered with the Juggler; called when the application pauses (true) or resumes (false).
class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void OnPause(bool pauseStatus) = 0;
};

}  // namespace vornhald
