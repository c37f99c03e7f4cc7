/*
 * Passes the settings calls on to the panels manager and reports when the loading screen is gone,
 * holding at most one subscription to its hide event.
 */
#include "tutorial/screens/FirstChoiceHud.h"

#include "ui/framework/LoadingScreen.h"
#include "ui/hud/PanelsManager.h"

#include <utility>

namespace kestrune {

FirstChoiceHud::FirstChoiceHud(ui::PanelsManager& panelsManager,
                               ui::loading::LoadingScreen* loadingScreen)
    : _panelsManager(panelsManager), _loadingScreen(loadingScreen) {}

void FirstChoiceHud::ShowSettings() { _panelsManager.ShowSettings(); }

void FirstChoiceHud::LockSettingsPanel() { _panelsManager.LockSettingsPanel(); }

void FirstChoiceHud::UnlockSettingsPanel() { _panelsManager.UnlockSettingsPanel(); }

bool FirstChoiceHud::IsLoadingHidden() const {
    const ui::loading::LoadingScreen* screen = _loadingScreen.get();
    return screen == nullptr || screen->IsHide();
}

// The old subscription goes first, so a null callback works as a plain cancel. Without a loading
// screen the callback is not kept or called, so callers ask IsLoadingHidden first and wait here
// only on false.
void FirstChoiceHud::OnLoadingHidden(std::function<void()> onHidden) {
    _hidden.Dispose();
    ui::loading::LoadingScreen* screen = _loadingScreen.get();
    if (!onHidden || screen == nullptr) return;
    _hidden = screen->OnHide.Subscribe(std::move(onHidden));
}

}  // namespace kestrune
