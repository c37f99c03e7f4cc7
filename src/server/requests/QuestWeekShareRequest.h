/*
 * Declares the argument-free share request, answered by QuestWeekShareResponse.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekShareResponse.h"

namespace kestrune {

// "questWeek.share".
class QuestWeekShareRequest : public vornhald::server::Request<QuestWeekShareResponse> {
public:
    static constexpr const char* method = "questWeek.share";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekShareResponse>> Send();

    // Has to stay public: std::make_shared in Send calls it from outside the class.
    QuestWeekShareRequest();
};

}  // namespace kestrune
