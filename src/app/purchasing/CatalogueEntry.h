#pragma once

#include "platform/store/ProductDefinition.h"
#include "platform/store/ProductMetadata.h"

#include <utility>

namespace kestrune {

// A product of the store's catalogue: its definition and what the store shows of it.
using CatalogueEntry = std::pair<purchasing::ProductDefinition, purchasing::ProductMetadata>;

}  // namespace kestrune
