#pragma once

#include "platform/json/Fields.h"

#include <cstdint>
#include <string>

namespace ostrelle {

// One item of a platform payment; the price is in platform gold.
struct PaymentItem {
    std::string itemId;
    std::string storeSpecificId;
    std::string itemName;
    std::int32_t unitPrice = 0;
    std::string imageUrl;
    std::string description;
};

JSON_FIELDS(PaymentItem, itemId, storeSpecificId, itemName, unitPrice, imageUrl, description)

}  // namespace ostrelle
