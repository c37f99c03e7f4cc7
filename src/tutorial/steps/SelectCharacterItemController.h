#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/FirstRunTapController.h"

namespace kestrune::ui {
class CharacterItem;
class CollectionsScreen;
class ScreensManager;
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step that picks the first card of the collection: once the collections screen
// is ready it freezes the grid, points the sliding hand at the first cell and ends when that
// cell is tapped. The grid stays frozen for the next step.
class SelectCharacterItemController final : public FirstRunTapController {
public:
    explicit SelectCharacterItemController(ui::ScreensManager& screensManager);

    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;

private:
    void OnReady();

    ui::ScreensManager& _screensManager;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    engine::Ref<ui::CharacterItem> _characterItem;
    TutorialReadyWait _readyWait;
};

}  // namespace kestrune
