#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;
class Object;
class RoutineRunner;
class ScriptRegistry;

// The running engine: one live instance at a time. Constructing it resets Time to the given
// clock, binds the log to this thread and creates the first, active scene; destroying it
// destroys every scene object (their OnDisable/OnDestroy run), stops every routine, clears the
// PlayerLoop hooks and resets the log, so that the next Application starts clean.
//
// Frame(dt), in this order:
//   Time::BeginFrame(dt); Log::DispatchPending(); PlayerLoop PreUpdate (input);
//   Start of scripts not yet started; Update; routines resumed from next-frame, timed and
//   predicate waits; PlayerLoop Update (tasks); PlayerLoop Tweens; LateUpdate; PlayerLoop Layout;
//   routines resumed from end-of-frame waits; PlayerLoop EndOfFrame; deferred destroys carried
//   out (their OnDisable/OnDestroy run here).
// Every callback is guarded: an exception is logged as an engine exception and the frame goes
// on with the next callback.
class Application {
public:
    // Throws std::logic_error while another Application lives, std::invalid_argument for a
    // null clock.
    explicit Application(std::shared_ptr<Clock> clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live instance, or null.
    static Application* Current();

    // Runs one frame whose real duration was `unscaledDelta` seconds. Not re-entrant
    // (std::logic_error).
    void Frame(float unscaledDelta);

    // Host notifications, passed on to every script not destroyed whose Awake ran.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // OnApplicationQuit to every script not destroyed whose Awake ran, then isQuitting()
    // turns true. Only the first call does anything.
    void Quit();
    bool isQuitting() const { return quitting_; }
    // Holds the end of the process after the quit notification for work a quit handler started
    // and wants finished (the last upload of the player's record); the hold lasts while a copy
    // of the returned token lives.
    std::shared_ptr<void> HoldQuit();
    bool isQuitHeld() const { return quitHold_.use_count() > 1; }
    // Quit(), then `frame` (the host's paced frame) while the quit is held and less than
    // `limitSeconds` of the clock have passed since: work that does not end in time (a server
    // that does not answer) is left behind. Returns whether the held work ended in time.
    bool QuitAndFinish(double limitSeconds, const std::function<void()>& frame);

    const Clock& clock() const { return *clock_; }

private:
    friend class Behaviour;
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class RoutineRunner;
    friend class Script;

    ScriptRegistry& scripts() { return *scripts_; }
    RoutineRunner& routines() { return *routines_; }
    void QueueDestroy(std::shared_ptr<Object> object);
    // Holds destroyed objects' memory until the frame ends, so that a callback that destroys
    // its own object (or its parent) never runs on freed memory.
    void KeepUntilFrameEnd(std::shared_ptr<Object> object);
    void FlushDestroys();

    std::shared_ptr<Clock> clock_;
    std::unique_ptr<ScriptRegistry> scripts_;
    std::unique_ptr<RoutineRunner> routines_;
    std::vector<std::shared_ptr<Object>> pendingDestroy_;
    std::vector<std::shared_ptr<Object>> graveyard_;
    bool inFrame_ = false;
    bool quitting_ = false;
    std::shared_ptr<int> quitHold_ = std::make_shared<int>(0);
};

}  // namespace engine
