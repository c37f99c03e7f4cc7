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
}  // namespace kestrune::ui

namespace kestrune {

// The first-run step that picks the first card of the collection: once the collections screen
// is ready it freezes the grid, points the sliding hand at the first cell and ends when that
// cell is tapped. The grid stays frozen for the next step.
class SelectCharacterItemController final : public TutorialActionObjectController {
public:
    explicit SelectCharacterItemController(ui::ScreensManager& screensManager);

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
    void OnClick();

    ui::ScreensManager& _screensManager;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    engine::Ref<ui::CharacterItem> _characterItem;
    std::vector<engine::Ref<engine::Image>> _imagesMask;
    engine::Ref<ui::BaseBtn> _button;
    engine::Ref<engine::RectTransform> _areaTapRect;
    TutorialReadyWait _readyWait;
    ui::BaseBtn::ListenerHandle _clickHandle{};
};

}  // namespace kestrune
