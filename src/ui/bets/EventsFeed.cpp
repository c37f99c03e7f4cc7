/*
 * Forwards the page's event calls to the events controller and its history requests to a separate
 * source. The constructor leaves both pointers set, so no later method checks them.
 */
#include "ui/bets/EventsFeed.h"

#include "player/EventsController.h"
#include "player/GameRequestEventsHistory.h"
#include "player/IEventsHistorySource.h"

#include <stdexcept>
#include <utility>

namespace kestrune::ui {

EventsFeed::EventsFeed(std::shared_ptr<kestrune::EventsController> controller,
                       std::shared_ptr<kestrune::IEventsHistorySource> history)
    : _controller(std::move(controller)), _history(std::move(history)) {
    // A missing controller is refused here, since nearly every method dereferences it; a missing
    // history source is merely replaced by the default one.
    if (!_controller) throw std::invalid_argument("EventsFeed: no events controller");
    if (!_history) _history = std::make_shared<kestrune::GameRequestEventsHistory>();
}

const std::vector<kestrune::ResponseEvent>& EventsFeed::Events() const {
    return _controller->Events();
}

vornhald::Event<const std::vector<kestrune::ResponseEvent>&>& EventsFeed::OnNewEventGet() {
    return _controller->OnNewEventGet;
}

vornhald::Event<>& EventsFeed::OnHistoryLoaded() { return _controller->OnHistoryLoaded; }

bool EventsFeed::IsShown(const std::string& eventId) const { return _controller->IsShown(eventId); }

void EventsFeed::AddToShown(const std::string& eventId) { _controller->AddToShown(eventId); }

void EventsFeed::ClearEventsToShow() { _controller->ClearEventsToShow(); }

void EventsFeed::EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count,
                                      HistoryCallback callback, std::function<void()> onFailed) {
    // The source may answer with no list at all; the page then gets an empty vector, the same as
    // for a history with no events. The callback may be null, and onFailed is handed on unchanged.
    _history->EventsHistoryRequest(
        olderThanStamp, count,
        [callback = std::move(callback)](
            const std::optional<std::vector<kestrune::ResponseEvent>>& events) {
            if (callback) callback(events.value_or(std::vector<kestrune::ResponseEvent>{}));
        },
        std::move(onFailed));
}

}  // namespace kestrune::ui
