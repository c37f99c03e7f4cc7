/*
 * Declares the request that passes a batch of event ids in one call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/EventsCompleteResponse.h"

namespace kestrune {

// "events.complete".
class EventsCompleteRequest : public vornhald::server::Request<EventsCompleteResponse> {
public:
    static constexpr const char* method = "events.complete";

    // The ids are strings, unlike the integers of NewsCompleteRequest, which is why they are
    // quoted on the way out.
    static std::shared_ptr<vornhald::server::RequestSendProcess<EventsCompleteResponse>> Send(
        const std::vector<std::string>& eventsIds);

    explicit EventsCompleteRequest(const std::vector<std::string>& eventsIds);
};

}  // namespace kestrune
