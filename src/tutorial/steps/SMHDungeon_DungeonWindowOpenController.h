#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowSingleButtonController.h"

#include <string>

namespace kestrune {

namespace ui {
class CollectionsScreen;
class ScreensManager;
}  // namespace ui

// The dungeon scenario, first step: the hand on the collections page's dungeon button, which
// opens the leagues window.
class SMHDungeon_DungeonWindowOpenController final : public ShowMeHowSingleButtonController {
public:
    SMHDungeon_DungeonWindowOpenController(ui::ScreensManager* screensManager);
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;

private:
    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
};

}  // namespace kestrune
