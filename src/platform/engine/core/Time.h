#pragma once

#include <memory>

namespace engine {

class Clock;

// Frame time as the game reads it. Scaled values follow timeScale; unscaled ones do not;
// realtimeSinceStartup reads the clock itself, so it also moves inside a frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Driven by the engine's Application: Reset when the engine starts, BeginFrame once at the
    // top of every frame with the frame's real duration.
    static void Reset(std::shared_ptr<const Clock> clock);
    static void BeginFrame(float unscaledDelta);
};

}  // namespace engine
