/*
 * Declares the request that opens the chest; buying it is the separate QuestWeekBuyChestRequest.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekOpenChestResponse.h"

namespace kestrune {

// "questWeek.openChest".
class QuestWeekOpenChestRequest : public vornhald::server::Request<QuestWeekOpenChestResponse> {
public:
    static constexpr const char* method = "questWeek.openChest";

    // The result is typed with QuestWeekOpenChestResponse, not with the response of the purchase.
    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekOpenChestResponse>> Send();

    QuestWeekOpenChestRequest();
};

}  // namespace kestrune
