/*
 * Nested tweens and callbacks sit in items_, sorted by start, and the playhead timeline_ moves
 * across them from event to event. ApplyCycle maps a loop's local time onto that timeline, Drive
 * first visits the start if it is due, and DriveTo steps to the next event and has VisitForward or
 * VisitBackward bring the children there. The generation taken when a Drive begins is checked
 * after callbacks and child moves, and the walk returns at once when Interrupted says so.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tween {
namespace {

// As in Tween: event times this close count as the same time.
constexpr double kTimeEpsilon = 1e-5;
// Positions the timeline already handed to a child compare equal within this.
constexpr double kSamePosition = 1e-9;

}  // namespace

Sequence::Sequence(detail::TweenKey) : TweenOf<Sequence>(0.0, Ease::Linear) {}

Sequence::~Sequence() = default;

std::shared_ptr<Sequence> Sequence::Create() { return Tweens::Make<Sequence>(); }

// ---- building ----

void Sequence::RequireUnstarted() const {
    if (startupDone())
        throw std::logic_error("Sequence: can't add to a sequence that already played");
}

void Sequence::Adopt(Tween& tween) const {
    if (!tween.active_) throw std::invalid_argument("Sequence: the tween was killed");
    if (tween.parent_ != nullptr)
        throw std::invalid_argument("Sequence: the tween is already nested");
    if (tween.startupDone_) throw std::invalid_argument("Sequence: the tween already played");
    // Walks up from this sequence through its parents, so nesting a sequence in itself or in one
    // of its own descendants is refused before it can form a loop of parents.
    for (const Tween* node = this; node != nullptr; node = node->parent_) {
        if (node == &tween)
            throw std::invalid_argument("Sequence: can't nest a sequence in itself");
    }
}

std::shared_ptr<Sequence> Sequence::Append(const std::shared_ptr<Tween>& tween) {
    return Insert(static_cast<float>(duration()), tween);
}

std::shared_ptr<Sequence> Sequence::Join(const std::shared_ptr<Tween>& tween) {
    // This is the time given to the last Insert, without the tween's delay: after a tween inserted
    // at 2 with delay 0.5, which starts at 2.5, Join places the next one at 2. Callbacks and
    // intervals leave it alone.
    return Insert(static_cast<float>(lastInsertTime_), tween);
}

std::shared_ptr<Sequence> Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    RequireUnstarted();
    if (!tween) return SharedSelf();
    Adopt(*tween);
    // A plain back pointer; ownership runs the other way, through the shared_ptr in the item.
    tween->parent_ = this;
    Tweens::NoteLeaving();
    // Must come before FullDuration is read below, as the item needs a finite end.
    if (tween->loops_ < 0) tween->loops_ = 1;
    // The nested tween's delay becomes part of its place on the timeline.
    const double start = atTime + tween->delay_;
    tween->delay_ = 0.0;
    tween->delayDone_ = true;
    lastInsertTime_ = atTime;
    AddItem({start, start + tween->FullDuration(), tween, {}, 0});
    return SharedSelf();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    RequireUnstarted();
    SetDuration(duration() + std::max(0.0f, seconds));
    return SharedSelf();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(duration()), std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atTime, Callback callback) {
    RequireUnstarted();
    if (!callback) return SharedSelf();
    AddItem({atTime, atTime, nullptr, std::move(callback), 0});
    return SharedSelf();
}

void Sequence::AddItem(Item item) {
    item.order = nextOrder_++;
    // The end only grows here: a short tween inserted early leaves the duration as it was.
    SetDuration(std::max(duration(), item.end));
    // Sorted by start; things at the same time keep the order they were added in.
    auto place =
        std::upper_bound(items_.begin(), items_.end(), item.start,
                         [](double start, const Item& other) { return start < other.start; });
    items_.insert(place, std::move(item));
}

// ---- playing ----

void Sequence::Startup() {
    // Passed on before the playhead moves any child, because a child's own Startup may read the
    // flag, as RotationTween's does.
    if (isRelative()) {
        for (auto& item : items_) {
            if (item.tween) item.tween->relative_ = true;
        }
    }
    timeline_ = 0.0;
    freshStart_ = true;
}

double Sequence::TimelineAt(int cycle, double local) const {
    const double effective = EffectiveLocal(cycle, local);
    // The ease bends time, not values: with a duration of 4, an eased fraction of 0.25 puts the
    // playhead at 1 for all children.
    if (HasLinearEase() || duration() <= 0.0) return effective;
    return duration() * EasedFraction(effective);
}

void Sequence::ApplyCycle(int cycle, double local, Mode mode) {
    Drive(TimelineAt(cycle, local), mode);
}

void Sequence::Drive(double target, Mode mode) {
    const std::uint64_t generation = RootGeneration();
    // Silent moves run no callbacks, so they leave the start to be visited; one that ends at
    // the start (a rewind) makes it due again.
    if (mode == Mode::Silent) {
        DriveTo(target, mode, generation);
        freshStart_ = timeline_ <= 0.0;
        return;
    }
    if (freshStart_) {
        // Cleared before the visit, so a callback that drives this sequence again does not find
        // the same start still due.
        freshStart_ = false;
        VisitStart(mode, generation);
        if (Interrupted(generation)) return;
    }
    DriveTo(target, mode, generation);
}

void Sequence::DriveTo(double target, Mode mode, std::uint64_t generation) {
    while (timeline_ < target) {
        const double from = timeline_;
        // The result is either the target or more than kTimeEpsilon further on, so every pass
        // makes progress and the loop ends. The playhead is stored before the visit, so it already
        // stands at the event when callbacks run or the walk is interrupted.
        timeline_ = NextTimelineEvent(from, target, true);
        VisitForward(from, timeline_, mode, generation);
        if (Interrupted(generation)) return;
    }
    while (timeline_ > target) {
        const double from = timeline_;
        timeline_ = NextTimelineEvent(from, target, false);
        VisitBackward(from, timeline_, mode, generation);
        if (Interrupted(generation)) return;
    }
}

bool Sequence::Settled(const Tween& child, double target, bool forward) {
    if (!child.startupDone_) return false;
    const double full = child.FullDuration();
    // A child without length has the same elapsed time before and after it ran, so its flags have
    // to tell the two apart.
    if (full <= 0.0) {
        const bool atStart = !child.complete_ && !child.zeroAtEnd_ && child.cycle_ == 0;
        return forward ? child.complete_ : atStart;
    }
    if (std::fabs(child.ElapsedTime() - target) > kSamePosition) return false;
    // Standing at the end is not enough going forward: a child that has not completed must still
    // be moved so that it can.
    if (forward && target >= full) return child.complete_;
    return true;
}

void Sequence::VisitStart(Mode mode, std::uint64_t generation) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.start > kTimeEpsilon) break;
        if (!item.tween) {
            if (mode == Mode::Update) {
                Fire(item.callback);
                if (Interrupted(generation)) return;
            }
            continue;
        }
        Tween& child = *item.tween;
        // A child placed at -0.5 is moved straight to 0.5 of its own time; one at 0 is started at
        // 0.
        const double target = std::clamp(-item.start, 0.0, child.FullDuration());
        if (Settled(child, target, true)) continue;
        child.MoveTo(target, mode, true);
        if (Interrupted(generation)) return;
    }
}

void Sequence::VisitForward(double from, double to, Mode mode, std::uint64_t generation) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.start > to + kTimeEpsilon) break;
        if (!item.tween) {
            // Covers times after `from` up to and including `to`. The lower bound is open because
            // the previous step or VisitStart already handled callbacks at `from`, which would
            // otherwise fire twice.
            if (mode == Mode::Update && item.start > from + kTimeEpsilon) {
                Fire(item.callback);
                if (Interrupted(generation)) return;
            }
            continue;
        }
        Tween& child = *item.tween;
        const double target = std::clamp(to - item.start, 0.0, child.FullDuration());
        if (Settled(child, target, true)) continue;
        child.MoveTo(target, mode, true);
        if (Interrupted(generation)) return;
    }
}

void Sequence::VisitBackward(double from, double to, Mode mode, std::uint64_t generation) {
    // Last item first, the reverse of the forward order. There is no early exit as in
    // VisitForward: items that start after `to` must still be taken back to their own start.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween) {
            // Going from 2 to 1 fires a callback at 1 but not one at 2, so neighbouring steps
            // don't fire the same one twice.
            if (mode == Mode::Update && item.start < from - kTimeEpsilon &&
                item.start >= to - kTimeEpsilon) {
                Fire(item.callback);
                if (Interrupted(generation)) return;
            }
            continue;
        }
        Tween& child = *item.tween;
        // A child the playhead never reached has nothing to undo.
        if (!child.startupDone_) continue;
        const double target = std::clamp(to - item.start, 0.0, child.FullDuration());
        if (Settled(child, target, false)) continue;
        child.MoveTo(target, mode, false);
        if (Interrupted(generation)) return;
    }
}

double Sequence::NextTimelineEvent(double time, double limit, bool forward) const {
    // Candidates replace this only when they lie strictly between `time` and the best so far, so
    // without any event the caller gets `limit`.
    double best = limit;
    const auto consider = [&](double candidate) {
        if (forward ? candidate > time + kTimeEpsilon && candidate < best
                    : candidate < time - kTimeEpsilon && candidate > best) {
            best = candidate;
        }
    };
    for (const auto& item : items_) {
        consider(item.start);
        if (!item.tween) continue;
        consider(item.end);
        const double local = time - item.start;
        // A child is asked for inner events, such as its loop ends, only while `time` lies within
        // its span; outside it, its start and end above are enough.
        if (local < -kTimeEpsilon || local > item.end - item.start + kTimeEpsilon) continue;
        consider(item.start + item.tween->NextEvent(local, forward));
    }
    return best;
}

double Sequence::NextEvent(double elapsed, bool forward) const {
    double best = Tween::NextEvent(elapsed, forward);
    const double length = duration();
    // Under another ease a timeline event is not mapped back to elapsed time, so only this tween's
    // own events are reported.
    if (!HasLinearEase() || length <= 0.0) return best;
    // The loop that a move from `elapsed` in this direction runs through.
    const double loop = forward ? std::floor((elapsed + kTimeEpsilon) / length)
                                : std::ceil((elapsed - kTimeEpsilon) / length) - 1.0;
    if (loop < 0.0 || (Loops() > 0 && loop >= Loops())) return best;
    const double local = elapsed - loop * length;
    // Odd yoyo loops run the timeline the other way. With length 2 and elapsed 2.5, going forward,
    // the timeline stands at 1.5 and heads down; an event at 1 maps back to elapsed 3.
    const bool mirrored = loopType() == LoopType::Yoyo && std::fmod(loop, 2.0) != 0.0;
    const double time = mirrored ? length - local : local;
    const bool timelineForward = mirrored ? !forward : forward;
    const double event = NextTimelineEvent(time, timelineForward ? length : 0.0, timelineForward);
    const double mapped = loop * length + (mirrored ? length - event : event);
    if (forward ? mapped < best && mapped > elapsed : mapped > best && mapped < elapsed) {
        best = mapped;
    }
    return best;
}

void Sequence::RewindChildren() {
    // Later items go first, so where two tweens write the same property, the earlier one's start
    // value is what remains.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween || !item.tween->startupDone_) continue;
        Tween& child = *item.tween;
        child.MoveTo(std::clamp(-item.start, 0.0, child.FullDuration()), Mode::Silent, false);
    }
    timeline_ = 0.0;
    freshStart_ = true;
}

void Sequence::FastForwardChildren() {
    for (auto& item : items_) {
        if (!item.tween) continue;
        Tween& child = *item.tween;
        // Unlike the rewind, this includes children that have not started yet, since the timeline
        // is entered from its end and they have to be there to be played backwards.
        child.MoveTo(std::clamp(duration() - item.start, 0.0, child.FullDuration()), Mode::Silent,
                     true);
    }
    timeline_ = duration();
    freshStart_ = false;
}

void Sequence::OnRestartCycle(bool forward) {
    if (forward) {
        RewindChildren();
    } else {
        FastForwardChildren();
    }
}

void Sequence::OnKilled() {
    for (auto& item : items_) {
        if (item.tween) item.tween->KillNow();
    }
}

}  // namespace tween
