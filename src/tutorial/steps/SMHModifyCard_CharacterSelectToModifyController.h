#pragma once

#include "tutorial/steps/ShowMeHowCardChoiceController.h"

namespace kestrune {

// Modify a card, first step: the hand visits the cards that can be modified (in the collection
// or resting), those with the fewest generations first.
class SMHModifyCard_CharacterSelectToModifyController final : public ShowMeHowCardChoiceController {
public:
    SMHModifyCard_CharacterSelectToModifyController(ui::ScreensManager* screensManager);

protected:
    std::vector<ui::CharacterItem*> EligibleCards(
        const std::vector<ui::CharacterItem*>& gridCells) const override;
    void OnHandShown() override;
    void OnCardTapped() override;
};

}  // namespace kestrune
