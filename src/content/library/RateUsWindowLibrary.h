/*
 * Ties the RateUsWindowLibItem record type to the name "rateWindow"; storage and access come from
 * BaseItemListLibrary.
 */
#pragma once

#include "content/library/RateUsWindowLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The rate-us windows.
class RateUsWindowLibrary
    : public vornhald::library::BaseItemListLibrary<RateUsWindowLibrary, RateUsWindowLibItem> {
public:
    RateUsWindowLibrary() : BaseItemListLibrary("rateWindow", false) {}
};

}  // namespace kestrune
