/*
 * Ties currency records to the item-list base and gives two record ids names, so that callers need
 * not repeat the numbers.
 */
#pragma once

#include <cstdint>

#include "content/library/CurrencyLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The currencies.
class CurrencyLibrary
    : public vornhald::library::BaseItemListLibrary<CurrencyLibrary, CurrencyLibItem> {
public:
    static constexpr std::int32_t SOFT_ID = 1;
    static constexpr std::int32_t HARD_ID = 2;

    CurrencyLibrary() : BaseItemListLibrary("currency", false) {}
};

}  // namespace kestrune
