// The shipped windows' scenes of the UI tests, built into the show-me-how tests.
#include "ui/windows/GeneralWindowsScene.cpp"
#include "ui/windows/SmallWindowsScene.cpp"
