/*
 * Holds the frame times, frame count and time settings in one process-wide state. Reset stores the
 * clock and its starting reading, BeginFrame advances the frame values, and the getters return
 * what was last stored. Real time alone is computed on demand from the clock.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/Clock.h"

#include <stdexcept>

namespace engine {
namespace {

struct TimeState {
    std::shared_ptr<const Clock> clock;
    double startedAt = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
int Time::frameCount() { return State().frameCount; }
float Time::timeScale() { return State().timeScale; }
int Time::targetFrameRate() { return State().targetFrameRate; }

double Time::realtimeSinceStartup() {
    const auto& state = State();
    // Without a clock, before the first Reset or after one given null, real time stays at 0.
    return state.clock ? state.clock->Now() - state.startedAt : 0.0;
}

void Time::SetTimeScale(float scale) {
    if (scale < 0.0f) throw std::invalid_argument("Time scale can't be negative");
    State().timeScale = scale;
}

void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void Time::Reset(std::shared_ptr<const Clock> clock) {
    auto& state = State();
    // Replacing the whole state also puts the time scale back to 1 and the target frame rate to
    // 60.
    state = TimeState{};
    state.clock = std::move(clock);
    state.startedAt = state.clock ? state.clock->Now() : 0.0;
}

void Time::BeginFrame(float unscaledDelta) {
    auto& state = State();
    state.unscaledDeltaTime = unscaledDelta;
    // The scale is applied once per frame, so a later SetTimeScale shows from the next BeginFrame.
    // A frame of 0.02 at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    state.deltaTime = unscaledDelta * state.timeScale;
    state.unscaledTime += unscaledDelta;
    state.time += state.deltaTime;
    ++state.frameCount;
}

}  // namespace engine
