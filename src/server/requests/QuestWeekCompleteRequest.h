/*
 * Declares the request that completes the quest week, with no parameters.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekCompleteResponse.h"

namespace kestrune {

// "questWeek.complete".
class QuestWeekCompleteRequest : public vornhald::server::Request<QuestWeekCompleteResponse> {
public:
    static constexpr const char* method = "questWeek.complete";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekCompleteResponse>> Send();

    // Callers normally use Send; this is public so that std::make_shared can reach it.
    QuestWeekCompleteRequest();
};

}  // namespace kestrune
