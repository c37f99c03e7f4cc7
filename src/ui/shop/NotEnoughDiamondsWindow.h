#pragma once

#include "ui/shop/NotEnoughCurrencyWindow.h"

namespace kestrune::ui {

// Tells the player that the diamonds ("currency1") are short; its shop button opens the shop's
// diamonds section with the place Hard. Template "NotEnoughDiamonds".
class NotEnoughDiamondsWindow final : public NotEnoughCurrencyWindow {
public:
    static constexpr const char* TemplateName = "NotEnoughDiamonds";

    static void RegisterComponent();

protected:
    Texts LocaleTexts() const override;
    ShopEntry Entry() const override;
};

}  // namespace kestrune::ui
