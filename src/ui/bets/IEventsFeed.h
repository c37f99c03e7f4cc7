#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {
struct ResponseEvent;
}

namespace kestrune::ui {

// What the events page and its lists use of the player's event feed (the events controller)
// and of the server's event history.
class IEventsFeed {
public:
    using HistoryCallback = std::function<void(const std::vector<kestrune::ResponseEvent>&)>;

    virtual ~IEventsFeed() = default;

    // The kept events, oldest first.
    virtual const std::vector<kestrune::ResponseEvent>& Events() const = 0;
    // The events of a server batch that were new to the feed; the list is only valid during the
    // call.
    virtual vornhald::Event<const std::vector<kestrune::ResponseEvent>&>& OnNewEventGet() = 0;
    // The session's history has replaced the kept events.
    virtual vornhald::Event<>& OnHistoryLoaded() = 0;
    virtual bool IsShown(const std::string& eventId) const = 0;
    // Stored in the player's local record.
    virtual void AddToShown(const std::string& eventId) = 0;
    // Empties the queue of events waiting for a notification banner.
    virtual void ClearEventsToShow() = 0;
    // "events.history": up to `count` events older than `olderThanStamp`. The callback runs on
    // success only, `onFailed` on a failure.
    virtual void EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count,
                                      HistoryCallback callback, std::function<void()> onFailed) = 0;
};

}  // namespace kestrune::ui
