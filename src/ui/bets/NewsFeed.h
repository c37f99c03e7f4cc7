#pragma once

#include "ui/bets/INewsFeed.h"

namespace kestrune {
class NewsController;
}

namespace kestrune::ui {

// The news controller as the events page sees it.
class NewsFeed final : public INewsFeed {
public:
    explicit NewsFeed(std::shared_ptr<kestrune::NewsController> controller);

    const std::vector<NewsItem>& NewsActiveEvents() const override;
    bool IsShown(std::int32_t newsId) const override;
    void AddToShown(std::int32_t newsId) override;

private:
    std::shared_ptr<kestrune::NewsController> _controller;
};

}  // namespace kestrune::ui
