/*
 * Carries a list of week-quest changes.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseWekQuestChanges.h"

namespace kestrune {

// The answer of "questWeek.buyChest".
struct QuestWeekBuyChestResponse {
    // Test for presence before reading: an unsent list is absent, while a sent one may be empty.
    std::optional<std::vector<ResponseWekQuestChanges>> weekQuestChanges;
};

JSON_FIELDS(QuestWeekBuyChestResponse, weekQuestChanges)

}  // namespace kestrune
