#pragma once

#include <string>

namespace kestrune::ui {

// The texts that the shop's offers and offer windows share.
class OfferTexts {
public:
    // The sale badge: "{0}% OFF" with the whole percentage.
    static std::string SaleText(int percent);
    // A single-precision amount in the general number format: no fixed decimals, no rounding
    // to cents ("9.98", "12").
    static std::string Number(float value);
};

}  // namespace kestrune::ui
