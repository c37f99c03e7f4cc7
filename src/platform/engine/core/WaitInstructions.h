#pragma once

#include <functional>
#include <utility>

namespace engine {

// What a Routine yields to say when it wants to go on (see Routine.h for the exact timing).
// `co_yield nullptr` waits for the next frame; a yielded Routine runs nested.

// Seconds of scaled game time (Time::time()); with a time scale of 0 it never ends.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

// Seconds of real time (Time::realtimeSinceStartup()), whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

// The end of the current frame, after LateUpdate and layout.
struct WaitForEndOfFrame {};

// Checked once per frame after Update; the routine goes on once the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

// Checked once per frame after Update; the routine goes on once the predicate fails.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

}  // namespace engine
