#pragma once

#include <memory>

namespace engine {

struct RoutineRun;

// Names one started routine. Empty when the start was refused; IsRunning() turns false once the
// routine finished, failed or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.run_.owner_before(b.run_) && !b.run_.owner_before(a.run_);
    }

private:
    friend class RoutineRunner;
    friend class Script;

    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
