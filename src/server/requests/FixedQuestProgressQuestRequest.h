/*
 * Declares the request that carries a quest id and a progress number for a fixed quest.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/FixedQuestProgressQuestResponse.h"

namespace kestrune {

// "fixedQuest.progressQuest".
class FixedQuestProgressQuestRequest
    : public vornhald::server::Request<FixedQuestProgressQuestResponse> {
public:
    static constexpr const char* method = "fixedQuest.progressQuest";

    static std::shared_ptr<vornhald::server::RequestSendProcess<FixedQuestProgressQuestResponse>>
    Send(std::int32_t questId, std::int32_t progress);

    // Public because Send builds the object through std::make_shared, which cannot reach a private
    // constructor.
    FixedQuestProgressQuestRequest(std::int32_t questId, std::int32_t progress);
};

}  // namespace kestrune
