#pragma once

#include "tutorial/steps/ShowMeHowCardPanelButtonController.h"

namespace kestrune {

// Send a card to battle, second step: the hand on the selected card's To-arena button, which
// opens the arena window in its show-me-how form.
class SMHSendCardToBattle_CharacterSendToArenaByQuestController final
    : public ShowMeHowCardPanelButtonController {
public:
    SMHSendCardToBattle_CharacterSendToArenaByQuestController(ui::ScreensManager* screensManager);

protected:
    ui::TextBtn* TargetButton(ui::CharacterItem& card) const override;
};

}  // namespace kestrune
