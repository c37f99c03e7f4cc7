#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kestrune {

struct ResponseEvent;

// Where the events controller asks for the player's past events ("events.history"). The
// callback runs on success only; `onFailed` (when given) on a failure, or when nothing could be
// sent.
class IEventsHistorySource {
public:
    using Callback = std::function<void(const std::optional<std::vector<ResponseEvent>>&)>;

    virtual ~IEventsHistorySource() = default;

    // Up to `count` events older than `olderThan` (UTC seconds).
    virtual void EventsHistoryRequest(std::int32_t olderThan, std::int32_t count, Callback callback,
                                      std::function<void()> onFailed = nullptr) = 0;
};

}  // namespace kestrune
