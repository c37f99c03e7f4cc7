/*
 * Declares the request that completes a quest of the week by its id, without naming the day.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekHackCompleteQuestsResponse.h"

namespace kestrune {

// "questWeek.hackCompleteQuests".
class QuestWeekHackCompleteQuestsRequest
    : public vornhald::server::Request<QuestWeekHackCompleteQuestsResponse> {
public:
    static constexpr const char* method = "questWeek.hackCompleteQuests";

    static std::shared_ptr<
        vornhald::server::RequestSendProcess<QuestWeekHackCompleteQuestsResponse>>
    Send(std::int32_t questId);

    // Takes a quest id, not a day index; both are int32, so the compiler cannot tell them apart.
    explicit QuestWeekHackCompleteQuestsRequest(std::int32_t questId);
};

}  // namespace kestrune
