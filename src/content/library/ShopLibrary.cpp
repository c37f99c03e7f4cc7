/*
 * Answers shop lookups by scanning the library's records: the two list queries hand the scan to
 * TypedItemQuery, while the full-energy lookup stops at its first match. Results point at the
 * library's own records, so they last only as long as those do.
 */
#include "content/library/ShopLibrary.h"

#include <stdexcept>

#include "content/library/ShopTypeLibrary.h"
#include "content/library/TypedItemQuery.h"

namespace kestrune {

std::vector<ShopLibItem*> ShopLibrary::GetItemsByType(std::int32_t type) {
    return TypedItemQuery::OfType(EnumerateItems(), type);
}

std::vector<ShopLibItem*> ShopLibrary::GetItemsByTypeWithTargeting(
    std::int32_t type, ITargetingService& targetingService) {
    return TypedItemQuery::OfTypeWithTargeting(EnumerateItems(), type, targetingService);
}

ShopLibItem& ShopLibrary::GetFullEnergyItem() {
    for (auto& item : EnumerateItems()) {
        if (item.type == ShopTypeLibrary::EnergyFull) return item;
    }
    throw std::runtime_error("Sequence contains no matching element");
}

}  // namespace kestrune
