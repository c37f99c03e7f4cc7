#pragma once

namespace engine {

// The UI's step in the engine's Layout phase (after LateUpdate): root canvases follow the
// screen, layout groups whose children changed are marked, and pending layout rebuilds run.
class CanvasUpdateRegistry {
public:
    // Registers the step with the running engine once (again after a new Application).
    static void EnsureRunning();
    static void PerformUpdate();
};

}  // namespace engine
