#pragma once

#include <chrono>

namespace engine {

// The monotonic source of real time the engine reads. Tests hand the engine a ManualClock so
// that every frame is reproducible; the executable uses SteadyClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never goes backwards.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}

    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace engine
