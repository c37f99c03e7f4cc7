#pragma once

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Clock;
class GameObject;

// Plays an InputScript in the running Application, one step per frame at the end of the frame
// (after layout), so that it sees the frame's outcome. Its input goes through Input::Inject...
// like a player's, so the next frame samples it and the event system raycasts it: whatever
// covers a button from a player covers it from the script too.
//
// An action starts in the step that reaches it; one that finishes at once lets the next start
// in the same step. A press and its release come one frame apart, and an action ends only in
// the frame that sampled its last input, so the next action's input never mixes with it. Waits
// count unscaled frame time (Time::unscaledTime), so a paused game never stalls the script.
//
// Given a wall clock, an action's LIMIT holds in real time too: the action also fails once
// kWallLimitFactor times its LIMIT of wall time passed, so that a client whose frames crawl (a
// starved machine, frames of fixed game time) fails at its line instead of seeming to hang.
class InputScriptPlayer {
public:
    enum class Status { Running, Finished, Failed };

    static constexpr double kWallLimitFactor = 2.0;

    // Throws std::logic_error when no Application runs. Without a wall clock, limits count
    // frame time only.
    explicit InputScriptPlayer(InputScript script,
                               std::shared_ptr<const Clock> wallClock = nullptr);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    Status status() const { return status_; }
    // Why the script failed, e.g. "line 4: click Canvas/Login/Ok: not active after 10 s";
    // empty unless Failed.
    const std::string& failure() const { return failure_; }
    // The line of the action in progress; 0 when the script is no longer running.
    int line() const;

    // Where a click on the object lands: the centre of its rect, through its canvas's camera.
    static Vector2 ScreenPointOf(const GameObject& object);
    // The screen area its rect covers, through its canvas's camera.
    static Rect ScreenRectOf(const GameObject& object);

private:
    void Step();
    // True when the action is done; false to go on in the next frame.
    bool Advance(const InputScript::Action& action);
    bool AdvanceClick(const InputScript::Action& action);
    bool AdvanceKey(const InputScript::Action& action);
    bool AdvanceDrag(const InputScript::Action& action);
    bool AdvanceLocate(const InputScript::Action& action);
    // The active object at the action's path, or null; fails the script once the limit passed.
    const GameObject* WaitForActive(const InputScript::Action& action);
    double Elapsed() const;
    double WallElapsed() const;
    void Fail(const InputScript::Action& action, const std::string& problem);

    InputScript script_;
    std::shared_ptr<const Clock> wallClock_;
    std::size_t next_ = 0;
    Status status_ = Status::Running;
    std::string failure_;
    PlayerLoop::Handle hook_ = 0;

    // The action in progress.
    bool started_ = false;
    double startedAt_ = 0.0;
    double wallStartedAt_ = 0.0;
    // How many of its inputs were injected.
    int stage_ = 0;
    Vector2 pressedAt_;
    double pressTime_ = 0.0;
};

}  // namespace engine
