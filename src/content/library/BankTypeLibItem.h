#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A section of the bank ("bankType"); its id is a BankTypeLibrary constant.
class BankTypeLibItem : public vornhald::library::BaseLibItem {
public:
    std::optional<std::vector<ResponseTargeting>> targeting;
    std::int32_t slotCount = 0;
    bool slotUpdate = false;
    std::int32_t slotUpdateInterval = 0;
};

JSON_FIELDS_DERIVED(BankTypeLibItem, vornhald::library::BaseLibItem, targeting, slotCount,
                    slotUpdate, slotUpdateInterval)

}  // namespace kestrune
