/*
 * Carries week-quest changes in the same shape as the chest purchase answer, with the list absent
 * when unsent.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseWekQuestChanges.h"

namespace kestrune {

// The answer of "questWeek.freeShop".
struct QuestWeekFreeShopResponse {
    std::optional<std::vector<ResponseWekQuestChanges>> weekQuestChanges;
};

JSON_FIELDS(QuestWeekFreeShopResponse, weekQuestChanges)

}  // namespace kestrune
