/*
 * Narrows the grid cells offered by the base class to those whose character is in the Collection
 * state.
 */
#include "tutorial/steps/SMHSendCardToBattle_CharacterSelectToSendArenaController.h"

#include "ui/collection/CharacterItem.h"

namespace kestrune {

SMHSendCardToBattle_CharacterSelectToSendArenaController::
    SMHSendCardToBattle_CharacterSelectToSendArenaController(ui::ScreensManager* screensManager)
    : ShowMeHowCardChoiceController(screensManager, true,
                                    "SMHSendCardToBattle_CharacterSelectToSendArenaController") {}

std::vector<ui::CharacterItem*>
SMHSendCardToBattle_CharacterSelectToSendArenaController::EligibleCards(
    const std::vector<ui::CharacterItem*>& gridCells) const {
    std::vector<ui::CharacterItem*> cells;
    for (ui::CharacterItem* cell : gridCells) {
        // A cell without a character is skipped, but the cell pointer itself must not be null.
        // Matches keep their grid order, and the result is empty when none qualifies.
        const auto* card = cell->Character();
        if (card != nullptr && card->State == ECharState::Collection) cells.push_back(cell);
    }
    return cells;
}

}  // namespace kestrune
