/*
 * Declares the request that names a quest of the week by its day and id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/QuestWeekAdsWatchedResponse.h"

namespace kestrune {

// "questWeek.adsQuest".
class QuestWeekAdsWatchedRequest : public vornhald::server::Request<QuestWeekAdsWatchedResponse> {
public:
    // The wording differs from the class name, so search for this string when tracing the call in
    // logs.
    static constexpr const char* method = "questWeek.adsQuest";

    static std::shared_ptr<vornhald::server::RequestSendProcess<QuestWeekAdsWatchedResponse>> Send(
        std::int32_t dayIndex, std::int32_t questId);

    QuestWeekAdsWatchedRequest(std::int32_t dayIndex, std::int32_t questId);
};

}  // namespace kestrune
