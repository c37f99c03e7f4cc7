#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// The player's energy and the stamp of its last regeneration step.
class EnergyData {
public:
    std::int32_t Count = 0;
    // Server seconds.
    std::int32_t LastAutoIncrementStamp = 0;

    // Makes this record a copy of `source`.
    void CopyFrom(const EnergyData& source);
};

JSON_FIELDS(EnergyData, Count, LastAutoIncrementStamp)

}  // namespace kestrune
