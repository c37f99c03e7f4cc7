#pragma once

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A currency ("currency"); its id is a CurrencyLibrary constant.
class CurrencyLibItem : public vornhald::library::BaseLibItem {};

JSON_FIELDS_DERIVED(CurrencyLibItem, vornhald::library::BaseLibItem)

}  // namespace kestrune
