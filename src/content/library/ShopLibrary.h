#pragma once

#include <cstdint>
#include <vector>

#include "content/library/ShopLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

class ITargetingService;

// The items of the in-game shop.
class ShopLibrary : public vornhald::library::BaseItemListLibrary<ShopLibrary, ShopLibItem> {
public:
    ShopLibrary() : BaseItemListLibrary("shop", false) {}

    std::vector<ShopLibItem*> GetItemsByType(std::int32_t type);
    // Records of `type` whose targeting passes; a record without any rule never does.
    std::vector<ShopLibItem*> GetItemsByTypeWithTargeting(std::int32_t type,
                                                          ITargetingService& targetingService);
    // The first record of type EnergyFull; raises std::runtime_error when there is none.
    ShopLibItem& GetFullEnergyItem();
};

}  // namespace kestrune
