#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "ui/buttons/BaseBtn.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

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
class CharacterSendToArenaController final : public TutorialActionObjectController {
public:
    explicit CharacterSendToArenaController(ui::ScreensManager& screensManager);

    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    void OnReady();
    void OnArenaClick();

    ui::ScreensManager& _screensManager;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    engine::Ref<ui::CharacterItem> _characterItem;
    std::vector<engine::Ref<engine::Image>> _imagesMask;
    engine::Ref<ui::TextBtn> _arenaBtn;
    engine::Ref<ui::TextBtn> _infoCharBtn;
    engine::Ref<ui::TextBtn> _mutationBtn;
    engine::Ref<engine::RectTransform> _areaTapRect;
    TutorialReadyWait _readyWait;
    ui::BaseBtn::ListenerHandle _clickHandle{};
};

}  // namespace kestrune
