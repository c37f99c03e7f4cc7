/*
 * Declares the request that completes a whole day, chosen by index rather than by its quests.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekHackCompleteDayResponse.h"

namespace kestrune {

// "questWeek.hackCompleteDay".
class QuestWeekHackCompleteDayRequest
    : public vornhald::server::Request<QuestWeekHackCompleteDayResponse> {
public:
    static constexpr const char* method = "questWeek.hackCompleteDay";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekHackCompleteDayResponse>>
    Send(std::int32_t dayIndex);

    // Explicit, since a lone integer would otherwise convert silently to a request.
    explicit QuestWeekHackCompleteDayRequest(std::int32_t dayIndex);
};

}  // namespace kestrune
