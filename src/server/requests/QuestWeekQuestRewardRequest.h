/*
 * Declares the request for a single quest id, answered by QuestWeekQuestRewardResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekQuestRewardResponse.h"

namespace kestrune {

// "questWeek.questReward".
class QuestWeekQuestRewardRequest : public vornhald::server::Request<QuestWeekQuestRewardResponse> {
public:
    // Static, so the constructor can pass it to the base class before the object's own members
    // exist.
    static constexpr const char* method = "questWeek.questReward";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekQuestRewardResponse>> Send(
        std::int32_t questId);

    explicit QuestWeekQuestRewardRequest(std::int32_t questId);
};

}  // namespace kestrune
