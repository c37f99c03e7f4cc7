/*
 * Asks the manager for its current window, and gives null without a manager.
 */
#include "tutorial/steps/TopWindow.h"

#include "ui/framework/WindowsManager.h"

namespace kestrune {

ui::Window* TopWindow::Of(const ui::WindowsManager* windowsManager) {
    return windowsManager != nullptr ? windowsManager->CurrentWindow() : nullptr;
}

}  // namespace kestrune
