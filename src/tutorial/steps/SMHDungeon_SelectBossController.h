#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowSingleButtonController.h"

#include <string>

namespace kestrune {

class IShowMeHowDungeonMap;

namespace ui {
class Screen;
class ScreensManager;
}  // namespace ui

// The dungeon scenario, third step: the hand on the current boss of the dungeon map, whose tap
// opens the boss battle. Loaded while the map is not shown yet (the leagues window still
// switching to it), the step waits for the next switch of pages.
class SMHDungeon_SelectBossController final : public ShowMeHowSingleButtonController {
public:
    SMHDungeon_SelectBossController(ui::ScreensManager* screensManager);
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;

private:
    // Readiness over the current page when it is the map; the load's ready flag.
    bool TakeHost();
    IShowMeHowDungeonMap* DungeonMap() const;

    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::Screen> _screen;
    IShowMeHowDungeonMap* _dungeonScreen = nullptr;
};

}  // namespace kestrune
