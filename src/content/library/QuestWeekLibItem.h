#pragma once

#include <cstdint>
#include <vector>

#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The chest rewards of a quest week ("questWeek"), by the points collected.
class QuestWeekLibItem : public vornhald::library::BaseLibItem {
public:
    struct PointsDrop {
        std::vector<DropData> drop;
        std::int32_t type = 0;
        std::int32_t points = 0;
    };

    std::vector<PointsDrop> pointsDrop;
};

JSON_FIELDS(QuestWeekLibItem::PointsDrop, drop, type, points)
JSON_FIELDS_DERIVED(QuestWeekLibItem, vornhald::library::BaseLibItem, pointsDrop)

}  // namespace kestrune
