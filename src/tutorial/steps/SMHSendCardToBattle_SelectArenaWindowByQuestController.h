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
class ArenaItem;
class ScreensManager;
class SelectArenaWindow;
class WindowsManager;
}  // namespace ui

// Send a card to battle, third step, in the arena window: the hand visits the arena rows; an
// arena tap (the window sends the card and hides first) gives the quest its progress and shows
// the quests page 2 s later.
class SMHSendCardToBattle_SelectArenaWindowByQuestController final
    : public ShowMeHowObjectController {
public:
    SMHSendCardToBattle_SelectArenaWindowByQuestController(ui::WindowsManager* windowsManager,
                                                           ui::ScreensManager* screensManager);

    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    bool Collect();
    void ShowAnimationSelectArena();
    void KillSeqShowAnimationSelectArena();
    void OnArenaClick();

    ui::WindowsManager* _windowsManager = nullptr;
    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::SelectArenaWindow> _selectArenaWindow;
    const std::vector<engine::Ref<ui::ArenaItem>>* _arenaItems = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> _areaTapRects;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::shared_ptr<tween::Sequence> _showAnimationSelectArenaSequence;
    std::shared_ptr<tween::Sequence> _stepTimeoutTween;
    std::vector<ButtonListener> _arenaListeners;
};

}  // namespace kestrune
