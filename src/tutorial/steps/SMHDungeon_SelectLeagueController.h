#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowSingleButtonController.h"

#include <string>

namespace kestrune {

class IShowMeHowLeaguesWindow;

namespace ui {
class Window;
class WindowsManager;
}  // namespace ui

// The dungeon scenario, second step: the hand on the first available league of the leagues
// window, whose tap starts the dungeon and switches to its map.
class SMHDungeon_SelectLeagueController final : public ShowMeHowSingleButtonController {
public:
    SMHDungeon_SelectLeagueController(ui::WindowsManager* windowsManager);
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;

private:
    // The window while it lives.
    IShowMeHowLeaguesWindow* LeaguesWindow() const;

    ui::WindowsManager* _windowsManager = nullptr;
    engine::Ref<ui::Window> _window;
    IShowMeHowLeaguesWindow* _dungeonLeaguesWindow = nullptr;
};

}  // namespace kestrune
