/*
 * Holds one shop item as plain data: its price, its contents, its look and the limits on offering
 * it. The fields are filled through the JSON list at the end, and the targeting criteria are only
 * carried here, not judged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "content/drops/PriceData.h"
#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// An item of the in-game shop ("shop").
class ShopLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    // A shop type id (ShopTypeLibrary constants).
    std::int32_t type = 0;
    std::vector<PriceData> price;
    std::vector<DropData> drop;
    // Its elements are Drop, not DropData as in `drop`, so the two lists cannot share code that
    // expects one element type.
    std::vector<Drop> randomDrop;
    std::int32_t order = 0;
    std::int32_t cooldown = 0;
    std::int32_t artName = 0;
    // Absent and empty are different states, so test for presence before reading the criteria.
    std::optional<std::vector<ResponseTargeting>> targeting;
    std::int32_t slotPosition = 0;
    std::int32_t sale = 0;
    // Defaults to 0, not 1, so multiplying by an unsent factor would give 0.
    float priceFactor = 0;
    std::int32_t dayLimit = 0;
    std::int32_t timer = 0;
    std::string firstColor;
    std::string secondColor;
    std::string thirdColor;
    std::int32_t limitShop = 0;
    std::int32_t limitShow = 0;
};

JSON_FIELDS_DERIVED(ShopLibItem, vornhald::library::BaseLibItem, title, type, price, drop,
                    randomDrop, order, cooldown, artName, targeting, slotPosition, sale,
                    priceFactor, dayLimit, timer, firstColor, secondColor, thirdColor, limitShop,
                    limitShow)

}  // namespace kestrune
