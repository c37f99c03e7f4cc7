/*
 * Declares the free shop request, answered with QuestWeekFreeShopResponse.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekFreeShopResponse.h"

namespace kestrune {

// "questWeek.freeShop".
class QuestWeekFreeShopRequest : public vornhald::server::Request<QuestWeekFreeShopResponse> {
public:
    // The constructor passes this to the base, so a change here changes what is requested.
    static constexpr const char* method = "questWeek.freeShop";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekFreeShopResponse>> Send();

    QuestWeekFreeShopRequest();
};

}  // namespace kestrune
