#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/FirstRunTapController.h"

namespace kestrune::ui {
class CharacterItem;
class CollectionsScreen;
class ScreensManager;
class TextBtn;
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step that sends the picked card to the arena: once the first cell's button
// panel has opened it greys out the info and mutation buttons, keeps the grid frozen and points
// the hand at the to-arena button; a tap on that button undoes both and ends the step.
class CharacterSendToArenaController final : public FirstRunTapController {
public:
    explicit CharacterSendToArenaController(ui::ScreensManager& screensManager);

    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void OnTap() override;

private:
    void OnReady();

    ui::ScreensManager& _screensManager;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    engine::Ref<ui::CharacterItem> _characterItem;
    engine::Ref<ui::TextBtn> _infoCharBtn;
    engine::Ref<ui::TextBtn> _mutationBtn;
    TutorialReadyWait _readyWait;
};

}  // namespace kestrune
