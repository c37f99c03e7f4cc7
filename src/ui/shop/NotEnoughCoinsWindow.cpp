#include "ui/shop/NotEnoughCoinsWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/windows/WindowPicture.h"

namespace kestrune::ui {

void NotEnoughCoinsWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<NotEnoughCoinsWindow>("NotEnoughCoinsWindow");
}

NotEnoughCurrencyWindow::Texts NotEnoughCoinsWindow::LocaleTexts() const {
    const auto& windows = WindowPicture::Locale()->windows;
    // The coins window has no shop label of its own: it shares the diamonds window's.
    return {windows.notEnoughCoins.title, windows.notEnoughCoins.description,
            windows.notEnoughDiamonds.shopBtn};
}

NotEnoughCurrencyWindow::ShopEntry NotEnoughCoinsWindow::Entry() const {
    return {PaymantPlace::Soft, ShopAssortmentType::Coins};
}

}  // namespace kestrune::ui
