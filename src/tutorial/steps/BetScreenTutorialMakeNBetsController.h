#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace tween {
class Sequence;
}

namespace kestrune::ui {
class BetScreenTutorial;
class PriceBtn;
class ScreensManager;
}  // namespace kestrune::ui

namespace kestrune {

class IFirstRunTutorial;

// The first-run betting step: on the tutorial bet screen it points the hand at the two bet
// buttons in turn (every 2 s, restarted by each battle's entrance), counts the bets the screen
// accepts, drops expired battles from the screen's queue, and ends on the bet-button tap that
// follows the second accepted bet.
class BetScreenTutorialMakeNBetsController final : public TutorialActionObjectController {
public:
    static constexpr std::int32_t NeedBets = 2;
    // Between the hand's taps on the two buttons.
    static constexpr float HintSwitchSeconds = 2.0f;

    BetScreenTutorialMakeNBetsController(ui::ScreensManager& screensManager,
                                         IFirstRunTutorial& tutorial);

    std::vector<TutorialHiderHole> EnumerateHolesForHider() override;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

    std::int32_t CurrentPlacedBets() const { return _currentPlacedBets; }

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    void OnReady();
    void OnShowBattle();
    void OnTrueBet(const std::string& battleId);
    void OnTimerIsFinished(const std::string& battleId);
    void OnBetClick();
    void KillLoop();
    void HideHand();

    ui::ScreensManager& _screensManager;
    IFirstRunTutorial& _tutorial;
    engine::Ref<ui::BetScreenTutorial> _betScreenTutorial;
    std::vector<engine::Ref<engine::Image>> _imagesMask;
    std::vector<engine::Ref<ui::BaseBtn>> _buttons;
    engine::Ref<ui::PriceBtn> _leftBetBtn;
    engine::Ref<ui::PriceBtn> _rightBetBtn;
    bool _hidedBabbles = false;
    std::int32_t _currentPlacedBets = 0;
    std::shared_ptr<tween::Sequence> _loopTween;
    TutorialReadyWait _readyWait;
    vornhald::Subscription _timerIsFinished;
    vornhald::Subscription _onTrueBet;
    vornhald::Subscription _onShowBattle;
    std::vector<ui::BaseBtn::ListenerHandle> _clickHandles;
};

}  // namespace kestrune
