/*
 * Declares the request that reports a quest's progress for a day and is answered by
 * QuestWeekProgressQuestResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekProgressQuestResponse.h"

namespace kestrune {

// "questWeek.progressQuest".
class QuestWeekProgressQuestRequest
    : public vornhald::server::Request<QuestWeekProgressQuestResponse> {
public:
    static constexpr const char* method = "questWeek.progressQuest";

    // Returns the send process, not the response itself.
    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekProgressQuestResponse>>
    Send(std::int32_t dayIndex, std::int32_t questId, std::int32_t progress);

    // Public because Send creates the object with std::make_shared, which cannot reach a private
    // constructor.
    QuestWeekProgressQuestRequest(std::int32_t dayIndex, std::int32_t questId,
                                  std::int32_t progress);
};

}  // namespace kestrune
