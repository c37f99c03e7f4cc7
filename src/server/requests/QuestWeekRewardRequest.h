/*
 * Declares the request that names a weekly reward by index and is answered by
 * QuestWeekRewardResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekRewardResponse.h"

namespace kestrune {

// "questWeek.weekReward".
class QuestWeekRewardRequest : public vornhald::server::Request<QuestWeekRewardResponse> {
public:
    static constexpr const char* method = "questWeek.weekReward";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekRewardResponse>> Send(
        std::int32_t index);

    // Explicit, so a bare integer is not taken for a request where one is expected.
    explicit QuestWeekRewardRequest(std::int32_t index);
};

}  // namespace kestrune
