/*
 * Supplies the base class with the to-arena button of the card it passes in, asking the card on
 * each call, so no button reference is stored here.
 */
#include "tutorial/steps/SMHSendCardToBattle_CharacterSendToArenaByQuestController.h"

#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterItem.h"

namespace kestrune {

SMHSendCardToBattle_CharacterSendToArenaByQuestController::
    SMHSendCardToBattle_CharacterSendToArenaByQuestController(ui::ScreensManager* screensManager)
    : ShowMeHowCardPanelButtonController(screensManager) {}

ui::TextBtn* SMHSendCardToBattle_CharacterSendToArenaByQuestController::TargetButton(
    ui::CharacterItem& card) const {
    return card.GetToArenaBtn();
}

}  // namespace kestrune
