/*
 * Declares the reward request for one fixed quest, identified by its id alone.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/FixedQuestQuestRewardResponse.h"

namespace kestrune {

// "fixedQuest.questReward".
class FixedQuestQuestRewardRequest
    : public vornhald::server::Request<FixedQuestQuestRewardResponse> {
public:
    static constexpr const char* method = "fixedQuest.questReward";

    static std::shared_ptr<vornhald::server::RequestSendProcess<FixedQuestQuestRewardResponse>>
    Send(std::int32_t questId);

    // Explicit, so an integer passed where a request is expected fails to compile instead of
    // building one.
    explicit FixedQuestQuestRewardRequest(std::int32_t questId);
};

}  // namespace kestrune
