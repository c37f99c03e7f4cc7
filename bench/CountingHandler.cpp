/*
 * Tallies update calls in a plain counter that nothing here resets.
 */
#include "CountingHandler.h"

namespace benchsupport {

void CountingHandler::OnUpdate() { ++calls; }

}  // namespace benchsupport
