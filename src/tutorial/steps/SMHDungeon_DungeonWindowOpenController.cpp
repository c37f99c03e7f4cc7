/*
 * Takes the collections screen if it is the current one, and makes its dungeon button the single
 * target once the screen is ready for interaction. Disposal drops the screen reference after the
 * base class has finished.
 */
#include "tutorial/steps/SMHDungeon_DungeonWindowOpenController.h"

#include "ui/buttons/TextBtn.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune {

SMHDungeon_DungeonWindowOpenController::SMHDungeon_DungeonWindowOpenController(
    ui::ScreensManager* screensManager)
    : ShowMeHowSingleButtonController(), _screensManager(screensManager) {}

bool SMHDungeon_DungeonWindowOpenController::PerformLoad(const std::string&) {
    auto* screen = _screensManager != nullptr
                       ? dynamic_cast<ui::CollectionsScreen*>(_screensManager->CurrentScreen())
                       : nullptr;
    // A different current screen fails the load at once; this step does not wait for a switch.
    if (screen == nullptr) return false;
    _collectionsScreen = screen;
    return CollectWhenReady(
        screen->IsReadyForInteraction(), screen->ReadyForInteractionEvent, [this] {
            // The callback may run later, so the screen is read again through the reference, not
            // the local pointer.
            ui::CollectionsScreen* live = _collectionsScreen.get();
            ui::TextBtn* button = live != nullptr ? live->DungeonBtn() : nullptr;
            return SetTarget(button, RectOf(button));
        });
}

void SMHDungeon_DungeonWindowOpenController::Dispose() {
    ShowMeHowSingleButtonController::Dispose();
    _collectionsScreen = nullptr;
}

}  // namespace kestrune
