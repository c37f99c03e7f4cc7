#pragma once

#include "ui/shop/PackShopItem.h"

#include <string>

namespace kestrune::ui {

// A pack of diamonds, a store product: the amount of its bank record's diamonds; the store's
// price goes on the buy button (a TextBtn). Shines: small for the first three packs, medium for
// the next two, big for the rest.
class DiamondsShopItem final : public PackShopItem {
public:
    static void RegisterComponent();

    void Load() override;
    // The store's price text, on the buy button when it is a TextBtn.
    void SetPriceText(const std::string& text);

protected:
    Shine ShineFor(int index) const override;
};

}  // namespace kestrune::ui
