#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {

// The answer of "events.history": past events older than the stamp sent.
struct EventsHistoryResponse {
    std::optional<std::vector<ResponseEvent>> events;
};

JSON_FIELDS(EventsHistoryResponse, events)

}  // namespace kestrune
