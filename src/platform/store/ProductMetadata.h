#pragma once

#include <string>

namespace purchasing {

// What the store tells about a product. The localized price is a decimal amount, kept here as
// a double.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

}  // namespace purchasing
