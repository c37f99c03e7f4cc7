#pragma once

#include <cstdint>

#include "content/library/FixedQuestLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The fixed quests.
class FixedQuestLibrary
    : public vornhald::library::BaseItemListLibrary<FixedQuestLibrary, FixedQuestLibItem> {
public:
    FixedQuestLibrary() : BaseItemListLibrary("fixedQuest", false) {}

    // The first record of `type` (an EFixedQuestType value), or null.
    FixedQuestLibItem* GetItemByType(std::int32_t type);
};

}  // namespace kestrune
