#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace kestrune {

namespace ui {
class CharacterItem;
class CollectionsScreen;
class ScreensManager;
class TextBtn;
}  // namespace ui

// A button in the open button panel of the selected card on the collections page: once the
// panel has faded in, the grid stops scrolling, the panel is brought into view and the hand
// points at the button; its tap lets the grid scroll again and ends the step (the button's own
// handler opens its window first). Subclasses name the button.
class ShowMeHowCardPanelButtonController : public ShowMeHowObjectController {
public:
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    ShowMeHowCardPanelButtonController(ui::ScreensManager* screensManager);

    virtual ui::TextBtn* TargetButton(ui::CharacterItem& card) const = 0;
    virtual void OnButtonTapped() {}

    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    bool Collect();
    void OnButtonClick();
    void SetGridScrolling(bool isActive);

    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    engine::Ref<ui::CharacterItem> _characterItem;
    engine::Ref<ui::TextBtn> _button;
    engine::Ref<engine::RectTransform> _areaTapRect;
    ButtonListener _buttonListener;
};

}  // namespace kestrune
