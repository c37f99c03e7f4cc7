#pragma once

#include "ui/shop/NotEnoughCurrencyWindow.h"

namespace kestrune::ui {

// Tells the player that the coins ("currency2") are short; its shop button opens the shop's
// coins section with the place Soft. Template "NotEnoughCoins".
class NotEnoughCoinsWindow final : public NotEnoughCurrencyWindow {
public:
    static constexpr const char* TemplateName = "NotEnoughCoins";

    static void RegisterComponent();

protected:
    Texts LocaleTexts() const override;
    ShopEntry Entry() const override;
};

}  // namespace kestrune::ui
