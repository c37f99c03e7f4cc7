#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/drops/Drop.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One changed week quest.
struct ResponseWekQuestChanges {
    // The quest's id within the week.
    std::int32_t questId = 0;
    std::int32_t libId = 0;
    // The new progress.
    std::int32_t progress = 0;
    std::int32_t condition = 0;
    std::int32_t points = 0;
    // An EQuestState value.
    std::int32_t state = 0;
    std::optional<std::vector<Drop>> drop;
};

JSON_FIELDS(ResponseWekQuestChanges, questId, libId, progress, condition, points, state, drop)

}  // namespace kestrune
