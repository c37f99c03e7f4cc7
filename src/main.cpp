// The client executable `kestrune`; its host (src/host/) reads the command line and runs the game.

#include "host/Client.h"

int main(int argc, char** argv) { return kestrune::host::RunClient(argc, argv); }
