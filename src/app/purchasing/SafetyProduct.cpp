/*
 * Reads both price forms from the product's metadata, with a fixed fallback when the pointer is
 * null.
 */
#include "app/purchasing/SafetyProduct.h"

#include "platform/store/Product.h"

namespace kestrune {

std::string SafetyProduct::LocalizedPriceString() const {
    return _product ? _product->metadata().localizedPriceString : "unavailable";
}

double SafetyProduct::LocalizedPrice() const {
    return _product ? _product->metadata().localizedPrice : 0.0;
}

}  // namespace kestrune
