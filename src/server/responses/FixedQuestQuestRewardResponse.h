/*
 * Carries a list of grants; an absent list means it was unsent, an empty one that nothing was in
 * it.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

// The answer of "fixedQuest.questReward".
struct FixedQuestQuestRewardResponse {
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(FixedQuestQuestRewardResponse, drop)

}  // namespace kestrune
