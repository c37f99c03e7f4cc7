/*
 * Pairs one level's experience value with four separate drop lists and registers them all for
 * JSON.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One card level ("charLevel"); levels are ordered by `xp`.
class CharLevelLibItem : public vornhald::library::BaseLibItem {
public:
    std::int32_t xp = 0;
    std::vector<DropData> drop;
    std::vector<DropData> battleWinnerDrop;
    std::vector<DropData> battleLoserDrop;
    std::vector<DropData> battleSendDrop;
};

// The member names listed here serve as the document's keys, so renaming a member changes the key.
JSON_FIELDS_DERIVED(CharLevelLibItem, vornhald::library::BaseLibItem, xp, drop, battleWinnerDrop,
                    battleLoserDrop, battleSendDrop)

}  // namespace kestrune
