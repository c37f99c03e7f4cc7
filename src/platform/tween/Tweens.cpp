/*
 * Keeps a process-wide list of tweens and steps it once per frame. Make registers a tween, and the
 * first registration hooks Update into the player loop; Update steps the playing roots, and
 * Compact then takes out those that were killed or nested. Kills mark tweens first and leave the
 * removal to Compact, which waits while an update pass runs. Errors thrown by user code end in
 * Report, followed by a kill of the root tween concerned.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/detail/TweenFailure.h"

#include <algorithm>

namespace tween {
namespace {

struct ManagerState {
    ManagerState() = default;
    ManagerState(const ManagerState&) = delete;
    ManagerState& operator=(const ManagerState&) = delete;
    ~ManagerState();

    // In order of creation, which is also the order of updating; Compact preserves it.
    std::vector<std::shared_ptr<Tween>> tweens;
    // Shared with the hook's closure: it expires once the player loop has dropped the hook.
    std::weak_ptr<void> hookAlive;
    Tweens::ErrorHandler handler;
    // A count and not a flag: an Update called from inside another leaves it above zero until the
    // outer pass ends.
    int updating = 0;
    // Some tween in the list was killed or nested since the last compaction.
    bool leaving = false;
};

// Set once the class-wide state is gone (the process's exit): a hook dropped after that finds
// nothing to stop.
bool stateGone = false;

// The body runs before the members are destroyed, so the flag is already up while the tweens are
// released.
ManagerState::~ManagerState() { stateGone = true; }

// Built on first use, so a tween made during another file's static initialisation finds it ready.
ManagerState& State() {
    static ManagerState state;
    return state;
}

void DefaultReport(const std::string& label, std::exception_ptr error) {
    engine::Log::Exception(std::move(error), label.empty() ? std::string("Tween") : label);
}

// Counts a running update, so that kills during it leave the list alone until it ends.
class UpdatingScope {
public:
    UpdatingScope() { ++State().updating; }
    ~UpdatingScope() { --State().updating; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;
};

}  // namespace

// ---- factories ----

std::shared_ptr<Tweener<engine::Color>> Tweens::ToAlpha(std::function<engine::Color()> getter,
                                                        std::function<void(engine::Color)> setter,
                                                        float endAlpha, float duration) {
    // The three zeros are placeholders: with alphaOnly_ set, Write merges the new alpha into the
    // colour the getter gives. The flag can follow Make because neither the constructor nor
    // Register writes a value.
    auto tween = Make<Tweener<engine::Color>>(std::move(getter), std::move(setter),
                                              engine::Color{0.0f, 0.0f, 0.0f, endAlpha}, duration);
    tween->alphaOnly_ = true;
    return tween;
}

std::shared_ptr<Tweener<engine::Quaternion>> Tweens::ToRotation(
    std::function<engine::Quaternion()> getter, std::function<void(engine::Quaternion)> setter,
    engine::Vector3 endEulerAngles, float duration, RotateMode mode) {
    return Make<RotationTween>(std::move(getter), std::move(setter), endEulerAngles, duration,
                               mode);
}

std::shared_ptr<Tweener<engine::Vector3>> Tweens::ToPath(
    std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
    std::vector<engine::Vector3> waypoints, float duration, PathType type, int resolution,
    PathMode mode) {
    auto tween = Make<PathTween>(std::move(getter), std::move(setter), std::move(waypoints),
                                 duration, type, resolution);
    tween->SetPathMode(mode);
    return tween;
}

std::shared_ptr<Tweener<engine::Vector3>> Tweens::Punch(std::function<engine::Vector3()> getter,
                                                        std::function<void(engine::Vector3)> setter,
                                                        engine::Vector3 punch, float duration,
                                                        int vibrato, float elasticity) {
    return Make<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato,
                            elasticity);
}

std::shared_ptr<Tweener<float>> Tweens::Float(float from, float to, float duration,
                                              std::function<void(float)> onValue) {
    // Both closures share this float, so the getter gives `from` at startup and the last written
    // value afterwards. Float(2, 5, ...) made relative therefore runs from 2 to 7.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float next) {
                         *value = next;
                         if (onValue) onValue(next);
                     },
                     to, duration);
}

std::shared_ptr<Sequence> Tweens::DelayedCall(float delay, std::function<void()> callback,
                                              bool ignoreTimeScale) {
    auto sequence = Sequence::Create();
    sequence->AppendInterval(delay);
    sequence->OnStepComplete(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    // Asked for outright, so that the finished sequence does not stay in the list until someone
    // kills it.
    sequence->SetAutoKill(true);
    return sequence;
}

// ---- kill ----

namespace {

template <class Match>
int KillMatching(Match&& match, bool complete) {
    auto& state = State();
    int killed = 0;
    // Completing may make tweens: those are not part of this kill.
    const std::size_t count = state.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = state.tweens[i];
        // A nested tween is neither killed nor counted, even when its own target or id matches.
        if (!tween->IsActive() || tween->IsNested() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace

int Tweens::Kill(const engine::Object* target, bool complete) {
    // The cast selects the void overload; without it this function would call itself.
    return Kill(static_cast<const void*>(target), complete);
}

int Tweens::Kill(const void* target, bool complete) {
    // Without this, null would match every tween whose target() is null.
    if (target == nullptr) return 0;
    const int killed =
        KillMatching([target](const Tween& tween) { return tween.target() == target; }, complete);
    // Removes the killed tweens at once, unless the call came from inside an update pass; then the
    // Compact that ends the pass does it.
    Compact();
    return killed;
}

int Tweens::KillById(std::string_view id, bool complete) {
    const int killed =
        KillMatching([id](const Tween& tween) { return tween.id() == id; }, complete);
    Compact();
    return killed;
}

int Tweens::KillAll(bool complete) {
    const int killed = KillMatching([](const Tween&) { return true; }, complete);
    Compact();
    return killed;
}

// ---- errors ----

void Tweens::SetErrorHandler(ErrorHandler handler) { State().handler = std::move(handler); }

void Tweens::Report(const std::string& label, std::exception_ptr error) {
    // A copy, so a handler that calls SetErrorHandler does not destroy the function it is running
    // in.
    const ErrorHandler handler = State().handler;
    // A handler that throws is logged here and goes no further, so the update pass can carry on
    // with the next tween.
    try {
        if (handler) {
            handler(label, error);
        } else {
            DefaultReport(label, error);
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "Tween error handler");
    }
}

// For user code that runs outside Update, such as the getter call in From: the caller sees no
// exception from the body, only a tween that has been killed.
void Tweens::Guard(Tween& root, const std::function<void()>& body) {
    try {
        body();
    } catch (detail::TweenFailure& failure) {
        // A TweenFailure carries the label of the tween that failed inside the root; the root's
        // own label serves only when that one is empty.
        Report(failure.label.empty() ? root.LabelForErrors() : failure.label, failure.error);
        root.KillNow();
    } catch (...) {
        Report(root.LabelForErrors(), std::current_exception());
        root.KillNow();
    }
}

// ---- the per-frame update ----

// When the player loop drops the hook, the tweens of that engine go with it, while what their
// callbacks hold still stands.
struct Tweens::HookToken {
    HookToken() = default;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    // The closure holds the token through a shared_ptr, so copies of the closure share one token
    // and the tweens are dropped when the last copy goes.
    ~HookToken() {
        if (!stateGone) DropAll();
    }
};

void Tweens::Register(std::shared_ptr<Tween> tween) {
    auto& state = State();
    // True before the first tween and again after the player loop dropped the hook, so there is
    // one live hook at a time.
    if (state.hookAlive.expired()) {
        auto token = std::make_shared<HookToken>();
        state.hookAlive = token;
        engine::PlayerLoop::Add(engine::LoopPhase::Tweens, [token] {
            (void)token;
            Update();
        });
    }
    state.tweens.push_back(std::move(tween));
}

void Tweens::DropAll() {
    // Released after the list is empty: a tween's last owner may make tweens as it goes (they
    // belong to the next hook).
    std::vector<std::shared_ptr<Tween>> dropped = std::move(State().tweens);
    State().tweens.clear();
    for (auto& old : dropped) {
        // A handle held elsewhere can keep a tween alive after this, so its flags must say that it
        // has stopped.
        old->active_ = false;
        old->playing_ = false;
    }
}

void Tweens::Update() {
    auto& state = State();
    const int frame = engine::Time::frameCount();
    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    {
        UpdatingScope scope;
        // Tweens made during the pass wait for the next one.
        const std::size_t count = state.tweens.size();
        // Goes by index because a Step that makes tweens appends to the list and may move its
        // storage; the Tween objects themselves stay where they are.
        for (std::size_t i = 0; i < count; ++i) {
            Tween& tween = *state.tweens[i];
            // A tween killed or nested earlier in this pass is still in the list, so this must be
            // tested just before each step.
            if (!tween.active_ || !tween.playing_ || tween.parent_ != nullptr) continue;
            // A tween made during this frame starts here without advancing: its time counts
            // from this frame on.
            float delta = tween.independentUpdate_ ? unscaled : scaled;
            // A tween made in frame 10 before this pass gets Step(0) now and its first real delta
            // in frame 11. One made during the pass lies beyond `count` and also starts moving in
            // frame 11.
            if (tween.createdFrame_ == frame) delta = 0.0f;
            // One try per tween, so a failure ends that tween and the others still get their step.
            try {
                tween.Step(delta);
            } catch (detail::TweenFailure& failure) {
                Report(failure.label.empty() ? tween.LabelForErrors() : failure.label,
                       failure.error);
                tween.KillNow();
            } catch (...) {
                Report(tween.LabelForErrors(), std::current_exception());
                tween.KillNow();
            }
        }
    }
    // Must stay outside the block above: while the scope lives, `updating` is above zero and
    // Compact would return at once.
    Compact();
}

void Tweens::NoteLeaving() { State().leaving = true; }

void Tweens::Compact() {
    auto& state = State();
    if (state.updating > 0 || !state.leaving) return;
    // Lowered before any tween is released, so a kill made by a departing tween's owner raises it
    // again for the next Compact.
    state.leaving = false;
    const auto keep = [](const std::shared_ptr<Tween>& tween) {
        return tween->active_ && tween->parent_ == nullptr;
    };
    auto& tweens = state.tweens;
    // The untouched front part is skipped, which also keeps `write` behind `it`, so no pointer is
    // moved onto itself.
    auto first = std::find_if_not(tweens.begin(), tweens.end(), keep);
    if (first == tweens.end()) return;
    // Released after the list is whole again: a tween's last owner may make tweens as it goes.
    std::vector<std::shared_ptr<Tween>> gone;
    // With A, B, C, D, E in the list and B and E killed, C and D move up one slot, `gone` takes B
    // and E, and the list ends as A, C, D.
    auto write = first;
    for (auto it = first; it != tweens.end(); ++it) {
        if (keep(*it)) {
            *write++ = std::move(*it);
        } else {
            gone.push_back(std::move(*it));
        }
    }
    // The slots cut off here were all moved from and are null; the tweens in `gone` are released
    // when the function returns.
    tweens.erase(write, tweens.end());
}

}  // namespace tween
