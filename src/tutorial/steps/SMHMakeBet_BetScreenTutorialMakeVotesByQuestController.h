#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class BetScreen;
class PriceBtn;
class ScreensManager;
}  // namespace ui

// Make bets: on every new battle of the bet screen the hand alternates between the two bet
// buttons (starting on the left after an even number of accepted bets, on the right after an
// odd one); once the quest's number of bets was accepted, the quest gets that progress and the
// quests page follows 1 s later.
class SMHMakeBet_BetScreenTutorialMakeVotesByQuestController final
    : public ShowMeHowObjectController {
public:
    static constexpr std::int32_t QuestType = 2;

    SMHMakeBet_BetScreenTutorialMakeVotesByQuestController(ui::ScreensManager* screensManager);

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
    void OnShowBattle();
    void OnTrueBet();
    void OnBetClick();
    void ShowHand(engine::RectTransform* first, engine::RectTransform* second);
    void KillSeqLoop();
    void DetachButtons();

    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::BetScreen> _betScreen;
    std::vector<engine::Ref<ui::BaseBtn>> _buttons;
    engine::Ref<ui::PriceBtn> _leftBetBtn;
    engine::Ref<ui::PriceBtn> _rightBetBtn;
    engine::Ref<engine::RectTransform> _leftBetBtnRect;
    engine::Ref<engine::RectTransform> _rightBetBtnRect;
    std::int32_t _currentPlacedBets = 0;
    std::shared_ptr<tween::Sequence> _loopSequence;
    std::int32_t _condition = 0;
    std::shared_ptr<tween::Sequence> _finishTween;
    ButtonListener _leftListener;
    ButtonListener _rightListener;
    vornhald::Subscription _trueBet;
    vornhald::Subscription _showBattle;
};

}  // namespace kestrune
