/*
 * Supplies the diamonds texts and shop entry to the shared window, which asks for them on load and
 * on a shop click.
 */
#include "ui/shop/NotEnoughDiamondsWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "ui/windows/WindowPicture.h"

namespace kestrune::ui {

void NotEnoughDiamondsWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<NotEnoughDiamondsWindow>("NotEnoughDiamondsWindow");
}

// Dereferences Locale() without a test, because the base's Load has checked it before calling.
NotEnoughCurrencyWindow::Texts NotEnoughDiamondsWindow::LocaleTexts() const {
    const auto& texts = WindowPicture::Locale()->windows.notEnoughDiamonds;
    return {texts.title, texts.description, texts.shopBtn};
}

NotEnoughCurrencyWindow::ShopEntry NotEnoughDiamondsWindow::Entry() const {
    return {PaymantPlace::Hard, ShopAssortmentType::Diamonds};
}

}  // namespace kestrune::ui
