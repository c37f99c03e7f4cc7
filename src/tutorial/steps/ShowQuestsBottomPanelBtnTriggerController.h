#pragma once

#include "tutorial/steps/AfterTriggerController.h"

namespace kestrune {

// The quests button of the first-run chain: after the reward of the level-up window (with the
// fallback), and only for players at most at MaxLevel.
class ShowQuestsBottomPanelBtnTriggerController final : public AfterTriggerController {
public:
    static constexpr int MaxLevel = 2;

    explicit ShowQuestsBottomPanelBtnTriggerController(ITutorialTriggerRules& rules);
    bool TestActivationAllowed() const override;
};

}  // namespace kestrune
