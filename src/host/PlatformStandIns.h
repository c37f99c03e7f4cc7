#pragma once

namespace kestrune::host {

struct Options;

// What the device's platform answers on the desktop, as the command line sets it: the payment
// view's outcome, the share sheet's pick, the game version the package reports, the publishing
// platform's endpoints and user token, and the connectivity check, which probes the game server.
// After the paths, secrets and server host are set, before the first frame.
void ConfigurePlatform(const Options& options);

// Answers a share asked for in the frame that just ran, as the share plug-in answers its
// listener object; nothing when none was asked. Called after every frame.
void AnswerShareSheet();

}  // namespace kestrune::host
