#pragma once

#include <cstdint>

#include "content/library/HackDropsLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The drops granted outside the normal rules, with the ids that the game asks for.
class HackDropsLibrary
    : public vornhald::library::BaseItemListLibrary<HackDropsLibrary, HackDropsLibItem> {
public:
    static constexpr std::int32_t ShareOne = 9;
    static constexpr std::int32_t ShareConfrontation = 10;
    static constexpr std::int32_t RestoreFullEnergy = 17;

    HackDropsLibrary() : BaseItemListLibrary("hackDrops", false) {}
};

}  // namespace kestrune
