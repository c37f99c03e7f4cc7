#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace tween {

class Sequence;
class Tweens;

namespace detail {
// Only the factories make tweens, so that every tween is known to the per-frame update.
class TweenKey {
    TweenKey() = default;
    friend class tween::Tweens;
};
}  // namespace detail

// What every tween and sequence shares: timing (delay, duration, loops), ease, callbacks and the
// controls. Made by the factories (Tweens::To, the shortcuts, Sequence::Create), which hand out a
// shared_ptr; the tween plays from the frame it was made in (see Tweens) and, unless auto-kill is
// off, is killed when it completes. A killed tween stays a valid object: every control does
// nothing on it and IsActive() is false.
//
// Time is exact on the frame clock: a tween made during a frame before the tween step starts at
// that step without advancing (its start and the callbacks at time 0 run there) and then moves
// by each frame's delta time (unscaled with SetUpdate(true)), so it completes in the frame in
// which the clock has moved on by its delay plus duration times loops. A large step runs every
// loop end and every sequence callback in between, in time order.
//
// Callbacks, getters and setters that throw, and targets destroyed under a shortcut, reach the
// error handler (Tweens::SetErrorHandler) with the tween's debug label; the tween is then killed
// and the frame goes on. A tween nested in a sequence is driven by it: its own controls (play,
// pause, kill, complete, restart) do nothing.
//
// The setters return the tween for chaining; Tweener<T> and Sequence keep their own type.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Changing timing settings (loops, delay) of a tween that already started is not
    // supported.
    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> SetEase(Ease ease, float overshootOrAmplitude);
    std::shared_ptr<Tween> SetEase(Ease ease, float amplitude, float period);
    std::shared_ptr<Tween> SetEase(EaseCurve curve);
    // loops: 1 plays once, -1 loops until killed (inside a sequence it counts as 1).
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the first loop starts; inside a sequence it shifts the tween's place.
    std::shared_ptr<Tween> SetDelay(float seconds);
    // True: the tween runs on unscaled time, ignoring Time::timeScale.
    std::shared_ptr<Tween> SetUpdate(bool isIndependentUpdate);
    std::shared_ptr<Tween> SetAutoKill(bool autoKill);
    // Tweeners: the end value counts from the start value. Sequences pass it on to the tweeners
    // they hold.
    std::shared_ptr<Tween> SetRelative(bool relative = true);
    // What Tweens::Kill(target) matches. Only the identity is kept: the target's life is up to
    // the caller (shortcuts check it on every read and write).
    std::shared_ptr<Tween> SetTarget(const engine::Object* target);
    std::shared_ptr<Tween> SetTarget(const void* target);
    std::shared_ptr<Tween> SetId(std::string id);
    // Names the tween in error reports ("Window :: AnimateShow (1)").
    std::shared_ptr<Tween> SetDebugLabel(std::string label);

    // Each replaces the callback of its kind. OnStart: the first time the tween plays (after the
    // delay; again after Restart). OnUpdate: after every step that moved it. OnStepComplete: at
    // the end of every loop. OnComplete: at the end of the last loop. OnKill: when it is killed.
    std::shared_ptr<Tween> OnStart(Callback callback);
    std::shared_ptr<Tween> OnUpdate(Callback callback);
    std::shared_ptr<Tween> OnStepComplete(Callback callback);
    std::shared_ptr<Tween> OnComplete(Callback callback);
    std::shared_ptr<Tween> OnKill(Callback callback);

    // For code that waits for the tween (tasks::Until): done once complete or killed. Each
    // listener runs once, then; at once when the tween is already done. Besides OnComplete.
    bool isDone() const;
    void OnCompleted(Callback listener);

    // Controls (roots only).
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    // Plays towards the start; there it stops (paused, not complete, not killed).
    void PlayBackwards();
    // Back to the start (values too) and playing forward, with the delay again unless asked.
    void Restart(bool includeDelay = true);
    // Straight to the end, running every callback on the way. No effect with infinite loops.
    void Complete();
    // Stops the tween for good, where it stands, or at its end after completing it.
    void Kill(bool complete = false);

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Infinite with infinite loops and includeLoops.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 over all loops, or over the current loop; with infinite loops always the latter.
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    LoopType loopType() const { return loopType_; }
    bool isIndependentUpdate() const { return independentUpdate_; }
    bool isRelative() const { return relative_; }
    bool autoKill() const { return autoKill_; }
    const void* target() const { return target_; }
    const std::string& id() const { return id_; }
    const std::string& debugLabel() const { return debugLabel_; }

protected:
    enum class Mode { Update, Silent };

    Tween(double duration, Ease ease);

    // Once, before the tween first moves: tweeners read their start value here.
    virtual void Startup() {}
    // Puts the tween at `local` (0..duration) of loop `cycle`.
    virtual void ApplyCycle(int cycle, double local, Mode mode) = 0;
    // A restart loop begins again (forward) or is entered from its end (backward).
    virtual void OnRestartCycle(bool forward) { (void)forward; }
    // The next time (on the tween's own elapsed scale) after or before `elapsed` at which
    // something happens: a loop ends, or, in sequences, a callback or a nested tween's event.
    virtual double NextEvent(double elapsed, bool forward) const;
    virtual void OnKilled() {}

    // The timeline position of `local` in loop `cycle`: mirrored on yoyo's backward loops.
    double EffectiveLocal(int cycle, double local) const;
    // The eased fraction (0..1, or beyond for overshooting eases) of a timeline position.
    float EasedFraction(double effectiveLocal) const;
    bool HasLinearEase() const { return !curve_ && ease_ == Ease::Linear; }
    double duration() const { return duration_; }
    void SetDuration(double duration) { duration_ = duration; }
    bool startupDone() const { return startupDone_; }
    // True when the tween was killed, completed, restarted or jumped since `generation` was
    // read: a step in progress must stop.
    bool Interrupted(std::uint64_t generation) const;
    std::uint64_t RootGeneration() const;
    // Runs one of the tween's callbacks (nothing when empty).
    static void Fire(const Callback& callback) {
        if (callback) callback();
    }

    // Moves the tween to `elapsed` (clamped to 0..full duration), running what lies between.
    // `forward` tells the direction where the target alone cannot (zero-duration tweens).
    void MoveTo(double elapsed, Mode mode, bool forward);
    double FullDuration() const;
    double ElapsedTime() const;
    // Kills without completing: callbacks guarded, never throws.
    void KillNow();

private:
    friend class Sequence;
    friend class Tweens;

    void MoveToUnguarded(double target, Mode mode, bool forward);
    void MoveForward(double target, Mode mode, std::uint64_t generation, bool& finished);
    void MoveBackward(double target, Mode mode, std::uint64_t generation);
    void MoveZeroDuration(Mode mode, std::uint64_t generation, bool forward, bool& finished);
    // Back to the start of the first loop, values included, without callbacks.
    void ResetToStart();
    void FinishLastCycle(Mode mode, std::uint64_t generation);
    // The per-frame step of a root tween.
    void Step(float deltaTime);
    // After a move of a root: stop at either end, and auto-kill at the end.
    void AfterMove();
    void FireCompletionListeners();
    bool IsInfinite() const { return loops_ < 0; }
    Tween& Root();
    const Tween& Root() const;
    // The label for errors: this tween's, else the nearest enclosing sequence's.
    const std::string& LabelForErrors() const;

    double duration_ = 0.0;
    double delay_ = 0.0;
    double delayElapsed_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    float easeParameter_ = 0.0f;
    float easePeriod_ = 0.0f;
    EaseCurve curve_;

    // Where the tween is: loop index and position in it (0..duration).
    int cycle_ = 0;
    double position_ = 0.0;
    // Zero-duration tweens have no position to tell start from end: this does.
    bool zeroAtEnd_ = false;

    bool active_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool startupDone_ = false;
    bool started_ = false;
    bool delayDone_ = true;
    bool autoKill_ = true;
    bool independentUpdate_ = false;
    bool relative_ = false;
    std::uint64_t generation_ = 0;
    int createdFrame_ = 0;

    Sequence* parent_ = nullptr;
    const void* target_ = nullptr;
    std::string id_;
    std::string debugLabel_;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;
    std::vector<Callback> completionListeners_;
};

}  // namespace tween
