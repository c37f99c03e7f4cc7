/*
 * Plugs the mutation button of a card into the card panel step: TargetButton names the button for
 * the base class, and OnButtonTapped logs its tap as open_mod_window, or does nothing when there
 * is no tutorial object.
 */
#include "tutorial/steps/SMHModifyCard_CharacterSendToModifyController.h"

#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"

namespace kestrune {

SMHModifyCard_CharacterSendToModifyController::SMHModifyCard_CharacterSendToModifyController(
    ui::ScreensManager* screensManager)
    : ShowMeHowCardPanelButtonController(screensManager) {}

ui::TextBtn* SMHModifyCard_CharacterSendToModifyController::TargetButton(
    ui::CharacterItem& card) const {
    return card.GetMutationBtn();
}

void SMHModifyCard_CharacterSendToModifyController::OnButtonTapped() {
    if (Tutorial() != nullptr) {
        Tutorial()->LogSMHModifyCard(ShowMeHowPlace::open_mod_window, ShowMeHowStatus::none);
    }
}

}  // namespace kestrune
