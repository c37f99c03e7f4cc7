/*
 * Declares the parameterless request answered with QuestWeekGenerateResponse.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekGenerateResponse.h"

namespace kestrune {

// "questWeek.generate".
class QuestWeekGenerateRequest : public vornhald::server::Request<QuestWeekGenerateResponse> {
public:
    static constexpr const char* method = "questWeek.generate";

    // Builds a fresh request on each call, so no state carries over from an earlier one.
    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekGenerateResponse>> Send();

    QuestWeekGenerateRequest();
};

}  // namespace kestrune
