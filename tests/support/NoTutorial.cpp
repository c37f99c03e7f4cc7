/*
 * Starting a step finishes at once, with nothing to await.
 */
#include "support/NoTutorial.h"

namespace kestrune {

tasks::Task<void> NoTutorial::StartStepAsync(std::int32_t) { co_return; }

}  // namespace kestrune
