#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kestrune {
class NewsLibItem;
}

namespace kestrune::ui {

// What the events page and its news tab use of the news controller.
class INewsFeed {
public:
    using NewsItem = std::shared_ptr<const kestrune::NewsLibItem>;

    virtual ~INewsFeed() = default;

    // The current news, in library order.
    virtual const std::vector<NewsItem>& NewsActiveEvents() const = 0;
    virtual bool IsShown(std::int32_t newsId) const = 0;
    // Stored in the player's local record.
    virtual void AddToShown(std::int32_t newsId) = 0;
};

}  // namespace kestrune::ui
