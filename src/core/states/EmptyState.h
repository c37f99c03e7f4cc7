#pragma once

#include "core/states/BaseState.h"

namespace vornhald::states {

// The state of a machine with nothing to do: every machine starts in the one shared instance
// (BaseStateMachine::EMPTY_STATE).
class EmptyState final : public BaseState {
public:
    static constexpr const char* TYPE = "Empty";

    EmptyState();

protected:
    void PerformEnter() override;
    void PerformExit() override;
};

}  // namespace vornhald::states
