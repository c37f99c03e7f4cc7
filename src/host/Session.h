#pragma once

#include "host/CommandLine.h"

#include <functional>

namespace kestrune::host {

// One run of the client: the engine on the frame loop the options pace, `startGame` (the game's
// types registered and its first scene loaded) inside it, then frames until the run limit, the
// end of the input script, a quit from game code or SIGINT/SIGTERM. It leaves through the normal
// quit path: the UI dump and the exit screenshot (however the run ended, a failure included),
// the quit notification with a few seconds for the work a quit handler holds, the stored
// preferences. Returns the exit status; an error of the session propagates.
int RunSession(Launch launch, const std::function<void()>& startGame);

// SIGINT and SIGTERM from now on ask the session for the normal quit; one that arrives before the
// session runs ends it before its first frame.
void InstallQuitSignals();

}  // namespace kestrune::host
