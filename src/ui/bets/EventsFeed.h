#pragma once

#include "ui/bets/IEventsFeed.h"

#include <memory>

namespace kestrune {
class EventsController;
class IEventsHistorySource;
}  // namespace kestrune

namespace kestrune::ui {

// The events controller as the events page sees it, with the history through the game's
// server client unless another source is given.
class EventsFeed final : public IEventsFeed {
public:
    explicit EventsFeed(std::shared_ptr<kestrune::EventsController> controller,
                        std::shared_ptr<kestrune::IEventsHistorySource> history = nullptr);

    const std::vector<kestrune::ResponseEvent>& Events() const override;
    vornhald::Event<const std::vector<kestrune::ResponseEvent>&>& OnNewEventGet() override;
    vornhald::Event<>& OnHistoryLoaded() override;
    bool IsShown(const std::string& eventId) const override;
    void AddToShown(const std::string& eventId) override;
    void ClearEventsToShow() override;
    void EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count,
                              HistoryCallback callback, std::function<void()> onFailed) override;

private:
    std::shared_ptr<kestrune::EventsController> _controller;
    std::shared_ptr<kestrune::IEventsHistorySource> _history;
};

}  // namespace kestrune::ui
