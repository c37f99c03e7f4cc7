#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/library/BankLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

class ITargetingService;

// The store products and offers. A document is accepted only when every product has a store
// identifier.
class BankLibrary : public vornhald::library::BaseItemListLibrary<BankLibrary, BankLibItem> {
public:
    BankLibrary() : BaseItemListLibrary("bank", false) {}

    // The first record whose identificator equals `storeId` exactly, or null.
    BankLibItem* GetItemByStoreId(std::string_view storeId);
    std::vector<BankLibItem*> GetItemsByType(std::int32_t type);
    // Records of `type` whose targeting passes; a record without any rule never does.
    std::vector<BankLibItem*> GetItemsByTypeWithTargeting(std::int32_t type,
                                                          ITargetingService& targetingService);

    // Logs every record without a store identifier as an error and fails it.
    bool TestItemIsValid(BankLibItem& item) override;

protected:
    bool SupportsValidation() const override { return true; }
};

}  // namespace kestrune
