/*
 * Holds the values of one player level and declares their JSON mapping.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One player level ("userLevel"); levels are ordered by `xp`.
class UserLevelLibItem : public vornhald::library::BaseLibItem {
public:
    // UserLevelLibrary sorts by this value with a stable sort, so levels with equal xp keep their
    // document order.
    std::int32_t xp = 0;
    std::vector<DropData> drop;
    std::int32_t energyAutoIncrementPeriod = 0;
    std::int32_t energyAutoIncrementCount = 0;
    std::int32_t maxEnergy = 0;
    std::int32_t artName = 0;
    std::int32_t maxBet = 0;
};

// A new field must be listed here too, or the mapping does not cover it.
JSON_FIELDS_DERIVED(UserLevelLibItem, vornhald::library::BaseLibItem, xp, drop,
                    energyAutoIncrementPeriod, energyAutoIncrementCount, maxEnergy, artName, maxBet)

}  // namespace kestrune
