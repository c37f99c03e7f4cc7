/*
 * Filters the library's news in stages: by end date, by view limit, and by cooldown for the
 * pop-ups. Load takes the items and computes the lists without pop-ups; each later merge of server
 * view records computes them again and may fix the pop-up list. The read marks are separate from
 * this: they live in the borrowed local record, do not influence the lists, and are saved through
 * the player controller.
 */
#include "player/NewsController.h"

#include <algorithm>

#include "content/library/NewsLibrary.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

NewsController::NewsController(std::shared_ptr<kestrune::PlayerController> player)
    : Controller(std::move(player)) {
    LoadFromPlayer();
}

void NewsController::Load(ServerData&, LocalData& localData) {
    _data = &localData.NewsData;
    // A new load allows the pop-up list to be fixed once more; the old list stays until then.
    _isFirstShowNews = true;
    NewsLibrary* library = NewsLibrary::Instance();
    _newsLibItems.clear();
    if (library != nullptr) {
        for (NewsLibItem* item : library->GetAllNewsLibItems()) {
            _newsLibItems.push_back(library->GetSharedItem(item->id));
        }
    }
    UpdateNews(false);
}

void NewsController::UpdateViewDataNews(const std::vector<ResponseUser::News>& news) {
    // Records missing from the reply are kept, and of a known record only the view count and stamp
    // are updated.
    for (const auto& record : news) {
        auto known = std::find_if(_newsShowServerData.begin(), _newsShowServerData.end(),
                                  [&](const ResponseUser::News& n) { return n.id == record.id; });
        if (known != _newsShowServerData.end()) {
            known->viewCount = record.viewCount;
            known->lastViewStamp = record.lastViewStamp;
        } else {
            _newsShowServerData.push_back(record);
        }
    }
    UpdateNews(true);
}

void NewsController::UpdateNews(bool fixPopups) {
    const std::int32_t now = TimeUtil::GetCachedServerTime();
    std::vector<NewsItem> candidates;
    for (const NewsItem& item : _newsLibItems) {
        // An end date equal to now still counts: 1000 at time 1000 stays, at 1001 it goes.
        if (static_cast<std::int64_t>(item->dateActive) - now >= 0) candidates.push_back(item);
    }
    // Copied before the view limits apply, so an item viewed 3 times with limit 3 remains here but
    // leaves _newsActive.
    _newsActiveEvents = candidates;
    for (const auto& record : _newsShowServerData) {
        auto item = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const NewsItem& n) { return n->id == record.id; });
        if (item != candidates.end() && record.viewCount >= (*item)->showLimit) {
            candidates.erase(item);
        }
    }
    // Has to be set before the pop-up loop below, because IsInCooldown looks items up in
    // _newsActive.
    _newsActive = std::move(candidates);
    // With no active news the first-show flag stays set, so a later merge can still fix the
    // pop-ups.
    if (_newsActive.empty() || !fixPopups || !_isFirstShowNews) return;
    std::vector<NewsItem> popups;
    for (const NewsItem& item : _newsActive) {
        if (item->popupEnterGame && !IsInCooldown(item->id, now)) popups.push_back(item);
    }
    _newsShowAfterEnterGame = std::move(popups);
    _isFirstShowNews = false;
}

const ResponseUser::News* NewsController::FindViewRecord(std::int32_t id) const {
    for (const auto& record : _newsShowServerData) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

bool NewsController::IsInCooldown(std::int32_t id, std::int32_t now) const {
    auto active = std::find_if(_newsActive.begin(), _newsActive.end(),
                               [&](const NewsItem& n) { return n->id == id; });
    if (active == _newsActive.end()) return false;
    const ResponseUser::News* record = FindViewRecord(id);
    if (record == nullptr) return false;
    // Viewed at 1000 with a cooldown of 600, the item is held back up to 1599 and free at 1600.
    // The sum is done in 64 bits so that a long cooldown cannot overflow.
    return static_cast<std::int64_t>(now) <
           static_cast<std::int64_t>(record->lastViewStamp) + (*active)->cooldown;
}

void NewsController::UpdateNewsShowAfterEnterGame(std::int32_t id) {
    auto item = std::find_if(_newsShowAfterEnterGame.begin(), _newsShowAfterEnterGame.end(),
                             [&](const NewsItem& n) { return n->id == id; });
    if (item != _newsShowAfterEnterGame.end()) _newsShowAfterEnterGame.erase(item);
}

void NewsController::AddToShown(std::int32_t id) {
    if (IsShown(id)) return;
    _data->Shown.push_back(id);
    // PlayerController() is the inherited accessor, not a new object: the class of that name has
    // no default constructor.
    PlayerController().SaveData();
}

bool NewsController::IsShown(std::int32_t id) const {
    return std::find(_data->Shown.begin(), _data->Shown.end(), id) != _data->Shown.end();
}

// Compares with the items taken by Load, so it belongs after a load that found the library; with
// an empty item list every read id would be dropped.
void NewsController::TryClearShown() {
    auto hasItem = [this](std::int32_t id) {
        return std::any_of(_newsLibItems.begin(), _newsLibItems.end(),
                           [id](const NewsItem& n) { return n->id == id; });
    };
    const auto removed = std::erase_if(_data->Shown, [&](std::int32_t id) { return !hasItem(id); });
    if (removed > 0) PlayerController().SaveData();
}

}  // namespace kestrune
