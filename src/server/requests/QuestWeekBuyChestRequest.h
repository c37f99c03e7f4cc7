/*
 * Declares the chest purchase request, which takes no parameters.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekBuyChestResponse.h"

namespace kestrune {

// "questWeek.buyChest".
class QuestWeekBuyChestRequest : public vornhald::server::Request<QuestWeekBuyChestResponse> {
public:
    // Being static, it can be passed to the base constructor before the object's own part exists.
    static constexpr const char* method = "questWeek.buyChest";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekBuyChestResponse>> Send();

    QuestWeekBuyChestRequest();
};

}  // namespace kestrune
