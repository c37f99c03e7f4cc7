/*
 * Supplies the card choice step with its candidates and its log entries. The base class passes the
 * grid cells to EligibleCards, which filters and orders them, and the two hooks log the start of
 * the tutorial and the card tap.
 */
#include "tutorial/steps/SMHModifyCard_CharacterSelectToModifyController.h"

#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/collection/CharacterItem.h"

#include <algorithm>

namespace kestrune {

SMHModifyCard_CharacterSelectToModifyController::SMHModifyCard_CharacterSelectToModifyController(
    ui::ScreensManager* screensManager)
    : ShowMeHowCardChoiceController(screensManager, false,
                                    "SMHModifyCard_CharacterSelectToModifyController") {}

std::vector<ui::CharacterItem*> SMHModifyCard_CharacterSelectToModifyController::EligibleCards(
    const std::vector<ui::CharacterItem*>& gridCells) const {
    std::vector<ui::CharacterItem*> cells;
    for (ui::CharacterItem* cell : gridCells) {
        const auto* card = cell->Character();
        // Cells without a character are dropped here, and the sort below relies on it, as its
        // comparator dereferences Character() unchecked.
        if (card != nullptr &&
            (card->State == ECharState::Collection || card->State == ECharState::Recovery)) {
            cells.push_back(cell);
        }
    }
    // Stability keeps the grid order among equals: cells with 3, 1, 2 and 1 generations come out
    // as 1, 1, 2, 3, with the two single ones in their original order.
    std::stable_sort(cells.begin(), cells.end(), [](ui::CharacterItem* a, ui::CharacterItem* b) {
        return a->Character()->Generations.size() < b->Character()->Generations.size();
    });
    return cells;
}

void SMHModifyCard_CharacterSelectToModifyController::OnHandShown() {
    if (Tutorial() != nullptr) {
        Tutorial()->LogSMHModifyCard(ShowMeHowPlace::tutorial_start, ShowMeHowStatus::none);
    }
}

void SMHModifyCard_CharacterSelectToModifyController::OnCardTapped() {
    if (Tutorial() != nullptr) {
        Tutorial()->LogSMHModifyCard(ShowMeHowPlace::character_select, ShowMeHowStatus::none);
    }
}

}  // namespace kestrune
