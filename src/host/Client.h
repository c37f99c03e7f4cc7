#pragma once

namespace kestrune::host {

// The client executable's whole run: SIGINT and SIGTERM ask for the normal quit from the first
// moment on; the command line is read and checked (status 2 for a bad one, 0 after --help);
// the engine's folders, the secrets, the server and the platform's stand-ins are set up; then
// the session runs with the game's types and first scene. Returns the exit status.
int RunClient(int argc, char** argv);

}  // namespace kestrune::host
