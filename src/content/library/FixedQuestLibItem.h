/*
 * Holds one fixed quest and the field list through which it is read from JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A fixed quest ("fixedQuest"): the authorisation quest and the show-me-how quests.
class FixedQuestLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    std::string description;
    std::int32_t condition = 0;
    // An EFixedQuestType value.
    std::int32_t type = 0;
    std::vector<DropData> drop;
    bool enableGlow = false;
    bool enableHand = false;
    // Absent and empty stay distinct here, but ITargetingService::IsPassed passes neither.
    std::optional<std::vector<ResponseTargeting>> targeting;
};

// The names listed here are the JSON keys; a member added to the class is not read until it is
// listed too.
JSON_FIELDS_DERIVED(FixedQuestLibItem, vornhald::library::BaseLibItem, title, description,
                    condition, type, drop, enableGlow, enableHand, targeting)

}  // namespace kestrune
