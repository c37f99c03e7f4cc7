/*
 * Forwards each call of the events page's news interface to the player's news controller, whose
 * shared ownership it takes part in.
 */
#include "ui/bets/NewsFeed.h"

#include "player/NewsController.h"

#include <stdexcept>
#include <utility>

namespace kestrune::ui {

// A null controller is refused here, so the forwarding methods call through the pointer without
// testing it.
NewsFeed::NewsFeed(std::shared_ptr<kestrune::NewsController> controller)
    : _controller(std::move(controller)) {
    if (!_controller) throw std::invalid_argument("NewsFeed: no news controller");
}

const std::vector<NewsFeed::NewsItem>& NewsFeed::NewsActiveEvents() const {
    return _controller->NewsActiveEvents();
}

bool NewsFeed::IsShown(std::int32_t newsId) const { return _controller->IsShown(newsId); }

void NewsFeed::AddToShown(std::int32_t newsId) { _controller->AddToShown(newsId); }

}  // namespace kestrune::ui
