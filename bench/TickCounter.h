#pragma once

#include <cstdint>

namespace benchsupport {

// The anchor of the engine frame benchmark: one object per script, one virtual call each.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

// Does a script's work (one increment). Its hook is defined in its own translation unit, so
// that the anchor's loop makes the virtual call that the engine makes and the compiler cannot
// replace it with the inlined increment.
class TickCounter final : public Tickable {
public:
    explicit TickCounter(std::int64_t* total) : total_(total) {}
    void Tick() override;

private:
    std::int64_t* total_;
};

}  // namespace benchsupport
