#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

class IShowMeHowDeckChooser;

namespace ui {
class Screen;
class ScreensManager;
}  // namespace ui

// The dungeon scenario, last step, on the boss battle page: the hand visits the cards that can
// still be picked once each, 2 s apart, starting again after every pick; after five picks, or
// when no card is left, it moves to Fight and the remaining cards are locked. The Fight tap
// gives the quest its progress and ends the scenario. Loaded before the page is shown, the
// step waits for the next switch of pages.
class SMHDungeon_SelectCardsController final : public ShowMeHowObjectController {
public:
    static constexpr std::int32_t QuestType = 5;
    static constexpr int MaxSelectCount = 5;
    // How far one step of bringing a card into view scrolls, in the list's content units.
    static constexpr float ScrollStep = 600.0f;

    // The main canvas and camera map the list's corners for the scroll into view.
    SMHDungeon_SelectCardsController(ui::ScreensManager* screensManager, engine::Canvas* mainCanvas,
                                     engine::Camera* mainCamera);

    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    bool TakeHost();
    bool Collect();
    IShowMeHowDeckChooser* DeckChooser() const;
    void GetItems();
    void ShowAnimationSelectCard();
    void KillSeqShowAnimationSelectCard();
    void ItemIsVisible(engine::RectTransform* card);
    // A world corner in the main canvas's local units.
    engine::Vector2 CanvasPoint(const engine::Vector3& world) const;
    void OnCardClick();
    void OnFightClick();
    void DetachAll();

    ui::ScreensManager* _screensManager = nullptr;
    engine::Canvas* _mainCanvas = nullptr;
    engine::Camera* _mainCamera = nullptr;
    engine::Ref<ui::Screen> _screen;
    IShowMeHowDeckChooser* _dungeonBattleScreen = nullptr;
    std::vector<engine::Ref<ui::BaseBtn>> _cardButtons;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> _areaTapRects;
    std::shared_ptr<tween::Sequence> _showAnimationSelectCardSequence;
    engine::Ref<ui::BaseBtn> _fightBtn;
    int _selectCount = 0;
    // The buttons needed at collection time.
    std::vector<engine::Ref<ui::BaseBtn>> _neededButtons;
    // The card buttons listened to, one listener each.
    std::vector<engine::Ref<ui::BaseBtn>> _listenedButtons;
    std::vector<ButtonListener> _cardListeners;
    ButtonListener _fightListener;
};

}  // namespace kestrune
