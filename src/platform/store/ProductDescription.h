#pragma once

#include "platform/store/ProductMetadata.h"

#include <string>

namespace purchasing {

// A store's answer about one product it sells.
struct ProductDescription {
    std::string storeSpecificId;
    ProductMetadata metadata;
    std::string receipt;
    std::string transactionId;
};

}  // namespace purchasing
