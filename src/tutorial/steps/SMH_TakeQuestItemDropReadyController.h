#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class DailyQuestScreen;
class FixedQuestItem;
class ScreensManager;
class TextBtn;
}  // namespace ui

// The closing step of the modify-card, send-card and bet scenarios on the quests page: the page
// opens its favourite tab and hands over the scenario's claimable quest row; the hand points at
// its claim button, and the claim, or 3 s without one, lifts the scenario's restrictions and
// ends the step.
class SMH_TakeQuestItemDropReadyController final : public ShowMeHowObjectController {
public:
    static constexpr float ClaimSeconds = 3.0f;

    SMH_TakeQuestItemDropReadyController(ui::ScreensManager* screensManager);

    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override {}
    void PerformStopActionTracking() override {}

private:
    bool OnScreenReady();
    void OnShowMeHowQuest(ui::FixedQuestItem* row);
    void ShowHandClaim();
    void Finish();

    ui::ScreensManager* _screensManager = nullptr;
    engine::Ref<ui::DailyQuestScreen> _dailyQuestScreen;
    engine::Ref<ui::FixedQuestItem> _questItem;
    engine::Ref<ui::TextBtn> _claimBtn;
    std::shared_ptr<tween::Sequence> _stepTimeoutTween;
    ButtonListener _claimListener;
    vornhald::Subscription _showMeHowQuest;
};

}  // namespace kestrune
