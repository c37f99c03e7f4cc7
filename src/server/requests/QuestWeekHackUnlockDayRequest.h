/*
 * Declares the request that unlocks one day of the quest week.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekHackUnlockDayResponse.h"

namespace kestrune {

// "questWeek.hackUnlockDay".
class QuestWeekHackUnlockDayRequest
    : public vornhald::server::Request<QuestWeekHackUnlockDayResponse> {
public:
    static constexpr const char* method = "questWeek.hackUnlockDay";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekHackUnlockDayResponse>>
    Send(std::int32_t index);

    // Explicit, so the index has to be wrapped in a request on purpose, or simply given to Send.
    explicit QuestWeekHackUnlockDayRequest(std::int32_t index);
};

}  // namespace kestrune
