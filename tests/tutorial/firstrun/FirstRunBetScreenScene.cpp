// The BetScreenScene fixture of the UI tests, built into the first-run steps' tests as well.
#include "ui/bets/BetScreenScene.cpp"
