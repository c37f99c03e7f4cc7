#pragma once

#include "ui/shop/PackShopItem.h"

namespace kestrune::ui {

// A pack of energy bought with game currency: the energy of its record and the record's
// price on the buy button (a PriceBtn). Shines as for the coins packs: small for the first
// pack, medium for the second, big for the rest.
class EnergyShopItem final : public PackShopItem {
public:
    static void RegisterComponent();

    void Load() override;

protected:
    Shine ShineFor(int index) const override;
};

}  // namespace kestrune::ui
