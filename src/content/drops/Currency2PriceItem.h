/*
 * Declares a price in coins: the constructor fixes the currency, and the amount is 0 unless one is
 * given.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "content/drops/PriceItem.h"

namespace kestrune {

// Coins.
class Currency2PriceItem : public PriceItem {
public:
    explicit Currency2PriceItem(std::int32_t count = 0) : PriceItem(CURRENCY2, count) {}

    // The sprite "currency2_72x72".
    std::shared_ptr<engine::Sprite> GetPreview(UiFactory& uiFactory) override;
};

}  // namespace kestrune
