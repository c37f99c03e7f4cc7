/*
 * Aims the single-button step at the current league of the top window. PerformLoad accepts that
 * window if it implements IShowMeHowLeaguesWindow, and CollectWhenReady later passes its button
 * and rect to the base class, or gives up when there is no button.
 */
#include "tutorial/steps/SMHDungeon_SelectLeagueController.h"

#include "ui/dungeons/IShowMeHowLeaguesWindow.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune {

SMHDungeon_SelectLeagueController::SMHDungeon_SelectLeagueController(
    ui::WindowsManager* windowsManager)
    : ShowMeHowSingleButtonController(), _windowsManager(windowsManager) {}

bool SMHDungeon_SelectLeagueController::PerformLoad(const std::string&) {
    ui::Window* window = TopWindow::Of(_windowsManager);
    auto* leagues = dynamic_cast<IShowMeHowLeaguesWindow*>(window);
    // There is no waiting for the window: it must already be on top when the step loads.
    if (leagues == nullptr) return false;
    _window = window;
    _dungeonLeaguesWindow = leagues;
    return CollectWhenReady(
        leagues->IsReadyForTutorial(), leagues->ReadyForTutorialEvent(), [this] {
            IShowMeHowLeaguesWindow* live = LeaguesWindow();
            // No league open to the player: nothing to show, and the step would wait for ever.
            if (live == nullptr || live->CurrentLeagueButton() == nullptr) {
                GiveUpAtNextFrame();
                return false;
            }
            return SetTarget(live->CurrentLeagueButton(), live->CurrentLeagueRect());
        });
}

// The raw interface pointer is valid only while the window lives, so the Ref set with it decides.
IShowMeHowLeaguesWindow* SMHDungeon_SelectLeagueController::LeaguesWindow() const {
    return _window ? _dungeonLeaguesWindow : nullptr;
}

void SMHDungeon_SelectLeagueController::Dispose() {
    ShowMeHowSingleButtonController::Dispose();
    _window = nullptr;
    _dungeonLeaguesWindow = nullptr;
}

}  // namespace kestrune
