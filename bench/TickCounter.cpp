/*
 * Adds one through a pointer it does not own.
 */
#include "TickCounter.h"

namespace benchsupport {

void TickCounter::Tick() { ++*total_; }

}  // namespace benchsupport
