// The HudTestScene fixture of the UI tests, built into the first-run steps' tests as well.
#include "ui/hud/HudTestScene.cpp"
