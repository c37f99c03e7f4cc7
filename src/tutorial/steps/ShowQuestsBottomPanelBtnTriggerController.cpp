/*
 * Puts a level cap in front of the base class's trigger test: level 2 still goes on to that test,
 * while level 3 is refused without running it.
 */
#include "tutorial/steps/ShowQuestsBottomPanelBtnTriggerController.h"

#include "tutorial/steps/ITutorialTriggerRules.h"

namespace kestrune {

ShowQuestsBottomPanelBtnTriggerController::ShowQuestsBottomPanelBtnTriggerController(
    ITutorialTriggerRules& rules)
    : AfterTriggerController(rules, TutorialTrigger::TutorialStepShowRewardLevelUpWindow, true) {}

bool ShowQuestsBottomPanelBtnTriggerController::TestActivationAllowed() const {
    return _tutorialController.GetLevel() <= MaxLevel &&
           AfterTriggerController::TestActivationAllowed();
}

}  // namespace kestrune
