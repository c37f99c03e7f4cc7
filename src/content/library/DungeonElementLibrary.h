#pragma once

#include <cstdint>

#include "content/library/DungeonElementLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The dungeon elements.
class DungeonElementLibrary
    : public vornhald::library::BaseItemListLibrary<DungeonElementLibrary, DungeonElementLibItem> {
public:
    DungeonElementLibrary() : BaseItemListLibrary("dungeonElement", false) {}

    // The first element, in document order, that lists `characterId` among its characters, or
    // null.
    DungeonElementLibItem* GetByCharacterId(std::int32_t characterId);
};

}  // namespace kestrune
