#pragma once

#include <vector>

#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A drop granted outside the normal rules ("hackDrops"): shares, energy restores.
class HackDropsLibItem : public vornhald::library::BaseLibItem {
public:
    std::vector<DropData> drop;
};

JSON_FIELDS_DERIVED(HackDropsLibItem, vornhald::library::BaseLibItem, drop)

}  // namespace kestrune
