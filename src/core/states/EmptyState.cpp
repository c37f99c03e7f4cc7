#include "core/states/EmptyState.h"

namespace vornhald::states {

EmptyState::EmptyState() : BaseState(TYPE) {}

void EmptyState::PerformEnter() {}

void EmptyState::PerformExit() {}

}  // namespace vornhald::states
