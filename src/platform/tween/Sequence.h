#pragma once

#include "platform/tween/TweenOf.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tween {

// A timeline of tweens and callbacks that plays as one tween. Made by Sequence::Create; filled
// before it first plays (adding to a sequence that started throws std::logic_error).
//
// Append puts a tween at the current end, Join at the place of the last tween added (so they run
// together), Insert at a given time. A negative time puts the tween partly before the start: it
// begins already that far in. A nested tween's delay shifts its place; infinite loops of a
// nested tween count as one loop. A tween's length (duration, loops, delay) is read when it is
// added, so set it up first. Intervals extend the end; callbacks run when the playhead
// passes their time (also backwards, on yoyo loops and when playing backwards). A callback at or
// before time 0 runs when the sequence starts, and again at every restart loop.
//
// Within one step the sequence runs what it passes in time order: callbacks, nested tweens'
// starts, loop ends and completions, also those of nested sequences (of those with a linear
// ease; an eased nested sequence keeps its own order inside). Things at the same time run in the
// order they were added.
//
// Sequences ease linearly unless SetEase says otherwise; the ease then warps the whole timeline.
class Sequence final : public TweenOf<Sequence> {
public:
    Sequence(detail::TweenKey key);
    ~Sequence() override;

    static std::shared_ptr<Sequence> Create();

    // Each adds `tween`, which must be a root tween that has not played yet (else
    // std::invalid_argument); it becomes nested and is driven by this sequence. A null tween
    // is ignored.
    std::shared_ptr<Sequence> Append(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Join(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Insert(float atTime, const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float atTime, Callback callback);

protected:
    void Startup() override;
    void ApplyCycle(int cycle, double local, Mode mode) override;
    void OnRestartCycle(bool forward) override;
    double NextEvent(double elapsed, bool forward) const override;
    void OnKilled() override;

private:
    struct Item {
        double start = 0.0;
        double end = 0.0;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        std::size_t order = 0;
    };

    // Whether a child already stands at `target` of its own time, so that moving it there
    // would change nothing.
    static bool Settled(const Tween& child, double target, bool forward);
    void RequireUnstarted() const;
    void Adopt(Tween& tween) const;
    void AddItem(Item item);
    // The time on the children's timeline for `local` of loop `cycle`: mirrored, eased.
    double TimelineAt(int cycle, double local) const;
    // Moves the children's timeline to `target`, stopping at every event on the way.
    void Drive(double target, Mode mode);
    void DriveTo(double target, Mode mode, std::uint64_t generation);
    // What happens at the timeline's start when a loop begins: callbacks at or before 0, and
    // the tweens that start there.
    void VisitStart(Mode mode, std::uint64_t generation);
    void VisitForward(double from, double to, Mode mode, std::uint64_t generation);
    void VisitBackward(double from, double to, Mode mode, std::uint64_t generation);
    // The first event on the children's timeline after (before) `time`, or `limit`.
    double NextTimelineEvent(double time, double limit, bool forward) const;
    // Silent moves of every started child to the timeline's start (its end).
    void RewindChildren();
    void FastForwardChildren();

    std::vector<Item> items_;
    std::size_t nextOrder_ = 0;
    double lastInsertTime_ = 0.0;
    // Where the children's timeline stands, and whether its start is still to be visited.
    double timeline_ = 0.0;
    bool freshStart_ = true;
};

}  // namespace tween
