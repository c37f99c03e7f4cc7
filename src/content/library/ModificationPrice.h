#pragma once

#include <vector>

#include "content/drops/PriceData.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The price of one modification step of a card rarity: the parts of that price.
struct ModificationPrice {
    std::vector<PriceData> price;
};

JSON_FIELDS(ModificationPrice, price)

}  // namespace kestrune
