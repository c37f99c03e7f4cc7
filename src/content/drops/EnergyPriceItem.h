/*
 * Price part for an amount of energy; the count defaults to 0, so a Price can be built without any
 * energy cost.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "content/drops/PriceItem.h"

namespace kestrune {

// Energy.
class EnergyPriceItem : public PriceItem {
public:
    explicit EnergyPriceItem(std::int32_t count = 0) : PriceItem(ENERGY, count) {}

    // The sprite "energy_92x92".
    std::shared_ptr<engine::Sprite> GetPreview(UiFactory& uiFactory) override;
};

}  // namespace kestrune
