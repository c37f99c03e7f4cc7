#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/library/ITargetingService.h"

namespace kestrune {

// The lookups by type that the bank and the shop share; each call scans the records in
// document order and returns a new list.
class TypedItemQuery {
public:
    template <class TItem>
    static std::vector<TItem*> OfType(std::span<TItem> items, std::int32_t type) {
        std::vector<TItem*> found;
        for (auto& item : items) {
            if (item.type == type) found.push_back(&item);
        }
        return found;
    }

    // Records of `type` whose targeting passes; the targeting of other types is not evaluated.
    template <class TItem>
    static std::vector<TItem*> OfTypeWithTargeting(std::span<TItem> items, std::int32_t type,
                                                   ITargetingService& targetingService) {
        std::vector<TItem*> found;
        for (auto& item : items) {
            if (item.type != type) continue;
            if (targetingService.IsPassed(item.targeting)) found.push_back(&item);
        }
        return found;
    }
};

}  // namespace kestrune
