// The windows fixture of the UI tests, built into the tutorial's tests as well: the tutorial's
// windows open through the same windows manager over the shipped game UI.
#include "ui/windows/GeneralWindowsScene.cpp"
