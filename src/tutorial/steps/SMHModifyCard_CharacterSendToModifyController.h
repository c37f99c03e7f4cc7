#pragma once

#include "tutorial/steps/ShowMeHowCardPanelButtonController.h"

namespace kestrune {

// Modify a card, second step: the hand on the selected card's mutation button, which opens the
// card's modification window.
class SMHModifyCard_CharacterSendToModifyController final
    : public ShowMeHowCardPanelButtonController {
public:
    SMHModifyCard_CharacterSendToModifyController(ui::ScreensManager* screensManager);

protected:
    ui::TextBtn* TargetButton(ui::CharacterItem& card) const override;
    void OnButtonTapped() override;
};

}  // namespace kestrune
