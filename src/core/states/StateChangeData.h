#pragma once

#include <memory>
#include <utility>

namespace vornhald::states {

class BaseState;

// A switch from one state to the next, as a value.
class StateChangeData {
public:
    StateChangeData(std::shared_ptr<BaseState> previousState, std::shared_ptr<BaseState> nextState)
        : previousState_(std::move(previousState)), nextState_(std::move(nextState)) {}

    const std::shared_ptr<BaseState>& PreviousState() const { return previousState_; }
    const std::shared_ptr<BaseState>& NextState() const { return nextState_; }

private:
    std::shared_ptr<BaseState> previousState_;
    std::shared_ptr<BaseState> nextState_;
};

}  // namespace vornhald::states
