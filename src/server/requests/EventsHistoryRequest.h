/*
 * Declares the request for a slice of event history, bounded by a stamp and a count.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/EventsHistoryResponse.h"

namespace kestrune {

// "events.history".
class EventsHistoryRequest : public vornhald::server::Request<EventsHistoryResponse> {
public:
    static constexpr const char* method = "events.history";

    // The stamp comes before the count; both are int32, so the compiler does not catch a swap.
    static std::shared_ptr<vornhald::server::RequestSendProcess<EventsHistoryResponse>> Send(
        std::int32_t olderThanStamp, std::int32_t count);

    EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count);
};

}  // namespace kestrune
