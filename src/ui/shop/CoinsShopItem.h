#pragma once

#include "ui/shop/PackShopItem.h"

namespace kestrune::ui {

// A pack of coins bought with game currency: the amount of its record's coins and the record's
// price on the buy button (a PriceBtn). Shines: small for the first pack, medium for the second,
// big for the rest.
class CoinsShopItem final : public PackShopItem {
public:
    static void RegisterComponent();

    void Load() override;

protected:
    Shine ShineFor(int index) const override;
};

}  // namespace kestrune::ui
