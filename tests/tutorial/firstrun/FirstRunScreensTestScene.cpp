// The ScreensTestScene fixture of the UI tests, built into the first-run steps' tests as well.
#include "ui/framework/ScreensTestScene.cpp"
