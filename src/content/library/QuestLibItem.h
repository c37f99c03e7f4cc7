#pragma once

#include <cstdint>
#include <string>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A daily quest ("quest").
class QuestLibItem : public vornhald::library::BaseLibItem {
public:
    // The quest screen puts the quest's condition in place of "{count}".
    std::string title;
    std::string description;
    // An EQuestType value.
    std::int32_t type = 0;
    bool enableGlow = false;
    bool enableHand = false;
};

JSON_FIELDS_DERIVED(QuestLibItem, vornhald::library::BaseLibItem, title, description, type,
                    enableGlow, enableHand)

}  // namespace kestrune
