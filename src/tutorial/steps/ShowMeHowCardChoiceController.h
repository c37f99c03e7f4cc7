#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class CharacterItem;
class CollectionsScreen;
class ScreensManager;
}  // namespace ui

// The card choice of a show-me-how scenario on the collections page: the hand visits the
// eligible cards of the characters grid one after the other, and a tap on any of them ends the
// step (the grid opens the card's button panel as usual). Subclasses say which cards are
// eligible, in which order, and what a tap logs.
class ShowMeHowCardChoiceController : public ShowMeHowObjectController {
public:
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    ShowMeHowCardChoiceController(ui::ScreensManager* screensManager, bool scrollTopAtPassEnd,
                                  std::string label);

    // The eligible cells in the order the hand visits them.
    virtual std::vector<ui::CharacterItem*> EligibleCards(
        const std::vector<ui::CharacterItem*>& gridCells) const = 0;
    virtual void OnHandShown() {}
    virtual void OnCardTapped() {}

    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    bool Collect();
    void ShowAnimationSelectCard();
    void KillSeqShowAnimationSelectCard();
    void OnCardClick();

    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::CollectionsScreen> _collectionsScreen;
    std::vector<engine::Ref<ui::CharacterItem>> _characterItemsShowHand;
    std::vector<engine::Ref<ui::BaseBtn>> _buttons;
    std::vector<engine::Ref<engine::RectTransform>> _areaTapRects;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::shared_ptr<tween::Sequence> _showAnimationSelectCardSequence;
    std::vector<ButtonListener> _cardListeners;
    bool _scrollTopAtPassEnd = false;
    std::string _label;
};

}  // namespace kestrune
