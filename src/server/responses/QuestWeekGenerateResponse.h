/*
 * Brings player changes, events and grants together in one answer.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "questWeek.generate".
struct QuestWeekGenerateResponse {
    // A week sent here sits in `user.weekQuest` and counts only when its `libId` is above 0.
    ResponseUser user;
    std::optional<std::vector<ResponseEvent>> events;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(QuestWeekGenerateResponse, user, events, drop)

}  // namespace kestrune
