/*
 * Declares a price in diamonds: the constructor fixes the currency, and the amount is 0 unless one
 * is given.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "content/drops/PriceItem.h"

namespace kestrune {

// Diamonds.
class Currency1PriceItem : public PriceItem {
public:
    explicit Currency1PriceItem(std::int32_t count = 0) : PriceItem(CURRENCY1, count) {}

    // The sprite "currency1_72x72".
    std::shared_ptr<engine::Sprite> GetPreview(UiFactory& uiFactory) override;
};

}  // namespace kestrune
