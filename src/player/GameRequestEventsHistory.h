#pragma once

#include "player/IEventsHistorySource.h"

namespace kestrune {

// The events history through the game's server client (its process-wide instance at the time
// of the call); without one nothing is sent and nothing calls back.
class GameRequestEventsHistory final : public IEventsHistorySource {
public:
    void EventsHistoryRequest(std::int32_t olderThan, std::int32_t count,
                              Callback callback) override;
};

}  // namespace kestrune
