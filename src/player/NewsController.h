#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Controller.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

class LocalData;
class NewsLibItem;
class PlayerController;
class ServerData;
struct NewsData;

// Which news of the game library are current, which of them may still pop up after the player
// enters the game, and which ones the player has read. The library gives the texts and rules,
// the server's user record how often each item was viewed, the local record which were read.
// Every list keeps library order.
class NewsController : public Controller {
public:
    // Shares its library document, so that a library switch cannot pull it away.
    using NewsItem = std::shared_ptr<const NewsLibItem>;

    explicit NewsController(std::shared_ptr<kestrune::PlayerController> player);

    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // Merges the server's view records (one per id) and computes the lists again.
    void UpdateViewDataNews(const std::vector<ResponseUser::News>& news);
    // Takes the item out of the pop-up list.
    void UpdateNewsShowAfterEnterGame(std::int32_t id);
    // Marks the item read and saves; an id already read changes nothing.
    void AddToShown(std::int32_t id);
    bool IsShown(std::int32_t id) const;
    // Forgets read ids that have no library item any more, and saves when any went.
    void TryClearShown();

    void SetShowAfterEnterGame(bool value) { _isShowAfterEnterGame = value; }
    bool IsShowAfterEnterGame() const { return _isShowAfterEnterGame; }
    // True: the next merge that finds current news fixes the pop-up list.
    void SetShowFirstNews(bool value) { _isFirstShowNews = value; }

    // The current items: their end date is not in the past.
    const std::vector<NewsItem>& NewsActiveEvents() const { return _newsActiveEvents; }
    // The current items still viewed fewer times than their limit.
    const std::vector<NewsItem>& NewsActive() const { return _newsActive; }
    // The items to pop up after entering the game, fixed once per session.
    const std::vector<NewsItem>& NewsShowAfterEnterGame() const { return _newsShowAfterEnterGame; }

private:
    void UpdateNews(bool fixPopups);
    const ResponseUser::News* FindViewRecord(std::int32_t id) const;
    bool IsInCooldown(std::int32_t id, std::int32_t now) const;

    NewsData* _data = nullptr;
    std::vector<NewsItem> _newsLibItems;
    std::vector<ResponseUser::News> _newsShowServerData;
    std::vector<NewsItem> _newsActiveEvents;
    std::vector<NewsItem> _newsActive;
    std::vector<NewsItem> _newsShowAfterEnterGame;
    bool _isFirstShowNews = true;
    bool _isShowAfterEnterGame = true;
};

}  // namespace kestrune
