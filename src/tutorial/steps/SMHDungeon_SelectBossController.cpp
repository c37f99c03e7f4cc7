/*
 * Targets the current boss's button on a dungeon map screen, waiting for that screen if another is
 * showing. TakeHost stores the screen and collects the target once the map is ready, whether it is
 * called from the load or after the switch.
 */
#include "tutorial/steps/SMHDungeon_SelectBossController.h"

#include "ui/dungeons/IShowMeHowDungeonMap.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

SMHDungeon_SelectBossController::SMHDungeon_SelectBossController(ui::ScreensManager* screensManager)
    : ShowMeHowSingleButtonController(), _screensManager(screensManager) {}

bool SMHDungeon_SelectBossController::PerformLoad(const std::string&) {
    if (_screensManager == nullptr) return false;
    const auto isHost = [this] {
        return dynamic_cast<IShowMeHowDungeonMap*>(_screensManager->CurrentScreen()) != nullptr;
    };
    if (isHost()) return TakeHost();
    WaitForScreenSwitch(_screensManager, isHost, [this] {
        // The load has already returned false by now, so readiness has to be announced here.
        if (TakeHost()) DispatchReadyForInteraction();
    });
    return false;
}

bool SMHDungeon_SelectBossController::TakeHost() {
    ui::Screen* screen = _screensManager->CurrentScreen();
    auto* map = dynamic_cast<IShowMeHowDungeonMap*>(screen);
    if (map == nullptr) return false;
    // The same object is kept twice: the reference tells whether the screen is alive, the
    // interface pointer gives the map calls.
    _screen = screen;
    _dungeonScreen = map;
    return CollectWhenReady(map->IsReadyForTutorial(), map->ReadyForTutorialEvent(), [this] {
        IShowMeHowDungeonMap* live = DungeonMap();
        // No boss to fight on the map: nothing to show, and the step would wait for ever.
        if (live == nullptr || live->CurrentBossButton() == nullptr) {
            GiveUpAtNextFrame();
            return false;
        }
        return SetTarget(live->CurrentBossButton(), live->CurrentBossRect());
    });
}

IShowMeHowDungeonMap* SMHDungeon_SelectBossController::DungeonMap() const {
    // The raw interface pointer cannot tell that its screen is gone, so it is handed out only
    // while the reference holds.
    return _screen ? _dungeonScreen : nullptr;
}

void SMHDungeon_SelectBossController::Dispose() {
    ShowMeHowSingleButtonController::Dispose();
    _screen = nullptr;
    _dungeonScreen = nullptr;
}

}  // namespace kestrune
