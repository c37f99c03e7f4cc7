/*
 * Carries week-quest changes under the same key as the chest and free shop answers, with the list
 * absent when unsent.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseWekQuestChanges.h"

namespace kestrune {

// The answer of "questWeek.share".
struct QuestWeekShareResponse {
    std::optional<std::vector<ResponseWekQuestChanges>> weekQuestChanges;
};

JSON_FIELDS(QuestWeekShareResponse, weekQuestChanges)

}  // namespace kestrune
