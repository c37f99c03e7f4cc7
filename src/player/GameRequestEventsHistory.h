#pragma once

#include "player/IEventsHistorySource.h"

namespace kestrune {

// The events history through the game's server client (its process-wide instance at the time
// of the call); without one nothing is sent and the failure is told at once.
class GameRequestEventsHistory final : public IEventsHistorySource {
public:
    void EventsHistoryRequest(std::int32_t olderThan, std::int32_t count, Callback callback,
                              std::function<void()> onFailed = nullptr) override;
};

}  // namespace kestrune
