/*
 * Advances a tween along an elapsed-time line stored as a loop index plus a position in that loop,
 * and applies the value at the points it passes. A root moves through Step, which uses up the
 * delay, calls MoveTo and then lets AfterMove stop or auto-kill it; Complete does the same with
 * the full duration as target. User callbacks run in the middle of a move and may kill, restart or
 * complete the tween. The root's generation number is therefore read before moving and compared
 * after calling out, and on a mismatch the move returns without touching the state again.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/detail/TweenFailure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tween {
namespace {

// Frame deltas are floats summed in doubles: a boundary this close counts as reached, so that
// 60 steps of 1/60 s always reach 1 s.
constexpr double kTimeEpsilon = 1e-5;
// Serves as the full duration of endless loops and as NextEvent's "nothing further", so clamping
// and comparing need no special case.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// With 0.0 as the first argument of max, a negative or NaN duration becomes 0 and takes the
// zero-duration path.
Tween::Tween(double duration, Ease ease)
    : duration_(std::max(0.0, duration)), ease_(ease), createdFrame_(engine::Time::frameCount()) {}

Tween::~Tween() = default;

// ---- settings ----

std::shared_ptr<Tween> Tween::SetEase(Ease ease) { return SetEase(ease, 0.0f, 0.0f); }

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    return SetEase(ease, overshootOrAmplitude, 0.0f);
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    easeParameter_ = amplitude;
    easePeriod_ = period;
    // EasedFraction prefers a curve over ease_, so a curve left here would hide the ease just
    // chosen.
    curve_ = nullptr;
    return shared_from_this();
}

// Leaves ease_ and its parameters alone: an empty curve falls back to the ease set before.
std::shared_ptr<Tween> Tween::SetEase(EaseCurve curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 and 0 becomes 1, so -5 loops for ever and 0 plays once.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    if (parent_ != nullptr && loops_ < 0) loops_ = 1;
    loopType_ = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0, static_cast<double>(seconds));
    delayElapsed_ = 0.0;
    // Without a delay the flag is set at once, and Step skips the waiting branch.
    delayDone_ = delay_ <= 0.0;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUpdate(bool isIndependentUpdate) {
    independentUpdate_ = isIndependentUpdate;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(const engine::Object* target) {
    target_ = target;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(const void* target) {
    target_ = target;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDebugLabel(std::string label) {
    debugLabel_ = std::move(label);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

// ---- completion for waiting code ----

bool Tween::isDone() const { return !active_ || complete_; }

// A listener added after the end runs inside this call, so what it throws goes to the caller and
// not to the error handler.
void Tween::OnCompleted(Callback listener) {
    if (!listener) return;
    if (isDone()) {
        listener();
        return;
    }
    completionListeners_.push_back(std::move(listener));
}

void Tween::FireCompletionListeners() {
    if (completionListeners_.empty()) return;
    // The list is emptied before the first call: a listener may then add another without
    // disturbing the loop, and the KillNow that follows a normal completion finds nothing to run
    // twice.
    std::vector<Callback> listeners = std::move(completionListeners_);
    completionListeners_.clear();
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (...) {
            Tweens::Report(LabelForErrors(), std::current_exception());
        }
    }
}

// ---- controls ----

void Tween::Play() {
    if (!active_ || parent_ != nullptr) return;
    // A complete tween has nowhere to go forwards, but it can still be played back from its end.
    if (!complete_ || backwards_) playing_ = true;
}

void Tween::Pause() {
    if (!active_ || parent_ != nullptr) return;
    playing_ = false;
}

void Tween::TogglePause() {
    if (IsPlaying()) {
        Pause();
    } else {
        Play();
    }
}

void Tween::PlayForward() {
    if (!active_ || parent_ != nullptr) return;
    backwards_ = false;
    if (!complete_) playing_ = true;
}

void Tween::PlayBackwards() {
    if (!active_ || parent_ != nullptr) return;
    backwards_ = true;
    playing_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || parent_ != nullptr) return;
    Tweens::Guard(*this, [this, includeDelay] {
        // Makes a step that is in progress stop, as when a callback of this tween calls Restart.
        ++generation_;
        backwards_ = false;
        playing_ = true;
        // OnStart will fire again, while startupDone_ stays set, so the start value read the first
        // time is reused.
        started_ = false;
        delayElapsed_ = 0.0;
        delayDone_ = !includeDelay || delay_ <= 0.0;
        // Before Startup nothing has been applied, so there is no value to put back.
        if (startupDone_) ResetToStart();
        complete_ = false;
    });
}

void Tween::Complete() {
    if (!active_ || parent_ != nullptr || IsInfinite()) return;
    Tweens::Guard(*this, [this] {
        // The increment stops an outer step; the new number is kept to notice a callback that
        // kills or restarts the tween during this jump.
        const std::uint64_t generation = ++generation_;
        delayDone_ = true;
        // AfterMove treats the end as final only for a forward tween.
        backwards_ = false;
        if (!complete_) MoveTo(FullDuration(), Mode::Update, true);
        if (Interrupted(generation)) return;
        AfterMove();
    });
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_ != nullptr) return;
    // With auto-kill on, this may already have killed the tween; KillNow then returns at once. It
    // is still needed for endless loops and with auto-kill off.
    if (complete) Complete();
    KillNow();
}

void Tween::KillNow() {
    if (!active_) return;
    // Cleared before anything is called, so a Kill from inside OnKill or a listener does nothing.
    active_ = false;
    playing_ = false;
    Tweens::NoteLeaving();
    ++generation_;
    OnKilled();
    try {
        Fire(onKill_);
    } catch (...) {
        Tweens::Report(LabelForErrors(), std::current_exception());
    }
    // Waiting code is released by a kill too, even if the tween did not complete.
    FireCompletionListeners();
}

// ---- state ----

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    return static_cast<float>(FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? ElapsedTime() : (complete_ ? duration_ : position_));
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (duration_ <= 0.0) return complete_ || zeroAtEnd_ ? 1.0f : 0.0f;
    if (includeLoops && !IsInfinite()) return static_cast<float>(ElapsedTime() / FullDuration());
    return static_cast<float>((complete_ ? duration_ : position_) / duration_);
}

// cycle_ stays at the last loop's index (loops_ - 1) on completion, so the count has to come from
// loops_.
int Tween::CompletedLoops() const { return complete_ ? loops_ : cycle_; }

double Tween::FullDuration() const {
    if (IsInfinite()) return kInfinity;
    return duration_ * loops_;
}

double Tween::ElapsedTime() const {
    if (complete_) return FullDuration();
    return cycle_ * duration_ + position_;
}

Tween& Tween::Root() {
    Tween* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

const Tween& Tween::Root() const {
    const Tween* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

const std::string& Tween::LabelForErrors() const {
    const Tween* node = this;
    while (node->debugLabel_.empty() && node->parent_ != nullptr) node = node->parent_;
    return node->debugLabel_;
}

// Looks at the root because the controls work on roots alone; a nested tween must stop when its
// outermost sequence is interrupted.
bool Tween::Interrupted(std::uint64_t generation) const {
    const Tween& root = Root();
    return !root.active_ || root.generation_ != generation;
}

std::uint64_t Tween::RootGeneration() const { return Root().generation_; }

// ---- time ----

double Tween::EffectiveLocal(int cycle, double local) const {
    // Odd loops run back: with a duration of 2, local 0.5 of loop 1 maps to 1.5.
    const bool mirrored = loopType_ == LoopType::Yoyo && cycle % 2 != 0;
    return mirrored ? duration_ - local : local;
}

float Tween::EasedFraction(double effectiveLocal) const {
    // There is no length to divide by, so zeroAtEnd_ picks between the start and end value.
    if (duration_ <= 0.0) return zeroAtEnd_ ? 1.0f : 0.0f;
    const float fraction = static_cast<float>(effectiveLocal / duration_);
    if (curve_) return curve_(fraction);
    return Easing::Evaluate(ease_, fraction, easeParameter_, easePeriod_);
}

double Tween::NextEvent(double elapsed, bool forward) const {
    if (duration_ <= 0.0) return forward ? kInfinity : -kInfinity;
    if (forward) {
        // The epsilon keeps a time on a boundary from returning that same boundary. With a
        // duration of 2, elapsed 2.5 gives 4, and elapsed 1.999995 counts as 2 and also gives 4.
        const double loop = std::floor((elapsed + kTimeEpsilon) / duration_) + 1.0;
        if (!IsInfinite() && loop > loops_) return kInfinity;
        return loop * duration_;
    }
    // Mirror of the forward case: with a duration of 2, elapsed 2.5 gives 2, elapsed 2 gives 0,
    // and elapsed 0 has nothing before it.
    const double loop = std::ceil((elapsed - kTimeEpsilon) / duration_) - 1.0;
    return loop < 0.0 ? -kInfinity : loop * duration_;
}

void Tween::Step(float deltaTime) {
    if (!active_ || !playing_ || parent_ != nullptr) return;
    double delta = deltaTime;
    if (!delayDone_ && !backwards_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_ - kTimeEpsilon) return;
        // Time beyond the delay goes into the first loop: a delay of 0.5 s and three steps of 0.2
        // s leave about 0.1 s to move by.
        delta = std::max(0.0, delayElapsed_ - delay_);
        delayDone_ = true;
    }
    const std::uint64_t generation = generation_;
    const double now = ElapsedTime();
    MoveTo(backwards_ ? now - delta : now + delta, Mode::Update, !backwards_);
    if (Interrupted(generation)) return;
    AfterMove();
}

void Tween::AfterMove() {
    // The direction is read after the callbacks: if OnComplete calls PlayBackwards, the tween is
    // neither stopped nor killed here and plays back from its end.
    if (!backwards_ && complete_) {
        playing_ = false;
        if (autoKill_) KillNow();
        return;
    }
    if (backwards_ && !complete_ && ElapsedTime() <= kTimeEpsilon) playing_ = false;
}

void Tween::MoveTo(double target, Mode mode, bool forward) {
    try {
        MoveToUnguarded(target, mode, forward);
    } catch (detail::TweenFailure& failure) {
        // A failure from a nested tween passes through each enclosing MoveTo, and the innermost
        // label that is not empty stays.
        if (failure.label.empty()) failure.label = debugLabel_;
        throw;
    } catch (...) {
        throw detail::TweenFailure{debugLabel_, std::current_exception()};
    }
}

void Tween::MoveToUnguarded(double target, Mode mode, bool forward) {
    const std::uint64_t generation = RootGeneration();
    if (!startupDone_) {
        // Set before the call, so Startup is not entered again if it throws or leads back here.
        startupDone_ = true;
        Startup();
        if (Interrupted(generation)) return;
    }
    if (complete_ && forward) return;
    if (mode == Mode::Update && !started_) {
        started_ = true;
        Fire(onStart_);
        if (Interrupted(generation)) return;
    }
    bool finished = false;
    if (duration_ <= 0.0) {
        MoveZeroDuration(mode, generation, forward, finished);
    } else {
        // With endless loops the upper bound is infinity, so only the lower end limits the target.
        target = std::clamp(target, 0.0, FullDuration());
        if (target < ElapsedTime()) {
            MoveBackward(target, mode, generation);
        } else {
            MoveForward(target, mode, generation, finished);
        }
    }
    if (Interrupted(generation)) return;
    if (mode == Mode::Update) {
        Fire(onUpdate_);
        if (Interrupted(generation)) return;
    }
    // Runs after OnUpdate, so at the end the order is value, OnUpdate, OnStepComplete, OnComplete,
    // listeners.
    if (finished) FinishLastCycle(mode, generation);
}

// Closes the loops one at a time. With a duration of 1, going from 0.9 to 2.1 applies the end of
// loop 0, then of loop 1, then 0.1 in loop 2.
void Tween::MoveForward(double target, Mode mode, std::uint64_t generation, bool& finished) {
    while (true) {
        const double local = target - cycle_ * duration_;
        if (local < duration_ - kTimeEpsilon) {
            // A target just short of a boundary closes that loop and leaves a tiny negative rest
            // in the next, which becomes 0.
            position_ = std::max(local, 0.0);
            ApplyCycle(cycle_, position_, mode);
            return;
        }
        position_ = duration_;
        ApplyCycle(cycle_, duration_, mode);
        if (Interrupted(generation)) return;
        if (!IsInfinite() && cycle_ >= loops_ - 1) {
            finished = true;
            return;
        }
        if (mode == Mode::Update) {
            Fire(onStepComplete_);
            if (Interrupted(generation)) return;
        }
        ++cycle_;
        position_ = 0.0;
        if (loopType_ == LoopType::Restart) {
            OnRestartCycle(true);
            if (Interrupted(generation)) return;
        }
    }
}

// Going from 2.3 to 0.6 with a duration of 1 applies the start of loop 2, the start of loop 1,
// then 0.6 in loop 0. OnStepComplete does not fire on the way back.
void Tween::MoveBackward(double target, Mode mode, std::uint64_t generation) {
    complete_ = false;
    while (true) {
        const double local = target - cycle_ * duration_;
        if (local >= -kTimeEpsilon || cycle_ == 0) {
            position_ = std::clamp(local, 0.0, duration_);
            if (position_ < kTimeEpsilon) position_ = 0.0;
            ApplyCycle(cycle_, position_, mode);
            return;
        }
        position_ = 0.0;
        ApplyCycle(cycle_, 0.0, mode);
        if (Interrupted(generation)) return;
        --cycle_;
        position_ = duration_;
        if (loopType_ == LoopType::Restart) {
            OnRestartCycle(false);
            if (Interrupted(generation)) return;
        }
    }
}

void Tween::MoveZeroDuration(Mode mode, std::uint64_t generation, bool forward, bool& finished) {
    if (!forward) {
        // Resets only if something has been played; repeated backward steps at the start do
        // nothing.
        if (cycle_ != 0 || zeroAtEnd_ || complete_) ResetToStart();
        return;
    }
    // One loop per step when looping for ever, else every loop left at once.
    const int remaining = IsInfinite() ? 1 : loops_ - cycle_;
    for (int i = 0; i < remaining; ++i) {
        if (zeroAtEnd_ && loopType_ == LoopType::Restart) {
            zeroAtEnd_ = false;
            OnRestartCycle(true);
            if (Interrupted(generation)) return;
        }
        // Must be set before ApplyCycle, since EasedFraction reads it to give the end value.
        zeroAtEnd_ = true;
        ApplyCycle(cycle_, 0.0, mode);
        if (Interrupted(generation)) return;
        if (!IsInfinite() && cycle_ >= loops_ - 1) {
            finished = true;
            return;
        }
        if (mode == Mode::Update) {
            Fire(onStepComplete_);
            if (Interrupted(generation)) return;
        }
        ++cycle_;
    }
}

void Tween::ResetToStart() {
    cycle_ = 0;
    position_ = 0.0;
    complete_ = false;
    // Cleared before ApplyCycle, or a zero-duration tween would apply its end value again.
    zeroAtEnd_ = false;
    OnRestartCycle(true);
    ApplyCycle(0, 0.0, Mode::Silent);
}

void Tween::FinishLastCycle(Mode mode, std::uint64_t generation) {
    // Set before the callbacks, so isDone() is true inside them and a listener added there runs at
    // once.
    complete_ = true;
    if (mode == Mode::Silent) return;
    Fire(onStepComplete_);
    if (Interrupted(generation)) return;
    Fire(onComplete_);
    // If OnComplete restarted the tween, the listeners stay queued for the next completion; if it
    // killed the tween, KillNow has already run them.
    if (Interrupted(generation)) return;
    FireCompletionListeners();
}

}  // namespace tween
