#pragma once

#include "tutorial/steps/ShowMeHowCardChoiceController.h"

namespace kestrune {

// Send a card to battle, first step: the hand visits the free cards of the collection in grid
// order, and the grid returns to its top after every pass.
class SMHSendCardToBattle_CharacterSelectToSendArenaController final
    : public ShowMeHowCardChoiceController {
public:
    SMHSendCardToBattle_CharacterSelectToSendArenaController(ui::ScreensManager* screensManager);

protected:
    std::vector<ui::CharacterItem*> EligibleCards(
        const std::vector<ui::CharacterItem*>& gridCells) const override;
};

}  // namespace kestrune
