#include "content/drops/PriceData.h"

namespace kestrune {

namespace {

// Two's-complement product: unsigned arithmetic wraps where signed overflow would be undefined.
std::int32_t WrappingProduct(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t PriceData::Id() const {
    if (_id > 0) return _id;
    if (id > 0) return id;
    return 0;
}

PriceData::Data PriceData::MultiplyPrice(std::int32_t factory) const {
    return {WrappingProduct(data.currency1, factory), WrappingProduct(data.currency2, factory),
            WrappingProduct(data.energy, factory), WrappingProduct(data.count, factory)};
}

}  // namespace kestrune
