#include "core/states/BaseState.h"

#include <utility>

namespace vornhald::states {

BaseState::BaseState(std::string type) : type_(std::move(type)) {}

BaseState::~BaseState() = default;

void BaseState::PrepareToEnter(std::function<void()> onDone) {
    if (onDone) onDone();
}

void BaseState::PrepareToExit() {}

}  // namespace vornhald::states
