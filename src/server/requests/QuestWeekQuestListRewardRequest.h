/*
 * Declares a request that carries several ids at once and is answered by
 * QuestWeekQuestListRewardResponse.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekQuestListRewardResponse.h"

namespace kestrune {

// "questWeek.questListReward".
class QuestWeekQuestListRewardRequest
    : public vornhald::server::Request<QuestWeekQuestListRewardResponse> {
public:
    static constexpr const char* method = "questWeek.questListReward";

    // The vector is read only while the arguments are written, so the caller may change it once
    // Send returns.
    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekQuestListRewardResponse>>
    Send(const std::vector<std::int32_t>& ids);

    explicit QuestWeekQuestListRewardRequest(const std::vector<std::int32_t>& ids);
};

}  // namespace kestrune
