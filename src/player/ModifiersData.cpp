/*
 * Hashes a modifier from Id, Count and PartsCount, leaving out IsNew so that equal entries hash
 * alike.
 */
#include "player/ModifiersData.h"

#include <functional>

namespace kestrune {

std::size_t ModifiersData::ModifierHash::operator()(const Modifier& modifier) const {
    std::size_t hash = std::hash<std::int32_t>{}(modifier.Id);
    for (std::int32_t part : {modifier.Count, modifier.PartsCount}) {
        hash = hash * 31 + std::hash<std::int32_t>{}(part);
    }
    return hash;
}

}  // namespace kestrune
