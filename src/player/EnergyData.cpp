/*
 * Copies the count and the regeneration stamp; a self-copy returns at once.
 */
#include "player/EnergyData.h"

namespace kestrune {

void EnergyData::CopyFrom(const EnergyData& source) {
    if (&source == this) return;
    Count = source.Count;
    LastAutoIncrementStamp = source.LastAutoIncrementStamp;
}

}  // namespace kestrune
