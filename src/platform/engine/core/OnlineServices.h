#pragma once

namespace engine {

// The engine's online services (remote configuration, cloud diagnostics). Nothing on this
// machine talks to them: starting them is recorded and logged, and completes at once.
class OnlineServices {
public:
    // Starts the initialisation without waiting for it; later calls do nothing.
    static void InitializeAsync();
    static bool IsInitialized();
    static void Reset();
};

}  // namespace engine
