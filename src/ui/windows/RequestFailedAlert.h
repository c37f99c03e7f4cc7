#pragma once

namespace kestrune::ui {

class WindowsManager;

// Tells the player that the last action did not go through (a failed or refused answer, art
// that did not load).
// The page behind it is usable again before it opens, so the alert waits on nothing: any way
// out of it only closes it.
void ShowRequestFailedAlert(WindowsManager& windows);

}  // namespace kestrune::ui
