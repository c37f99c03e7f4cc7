/*
 * Mirrors the server's bet-reward record and pairs it with its library item. UpdateData overwrites
 * the record, while the cached item catches up later, when GetCurrentLib or GetCurrentMax asks for
 * it. _data points into the player's server data and is set by Load.
 */
#include "player/BetRewardController.h"

#include "content/drops/Drops.h"
#include "content/library/BetRewardLibrary.h"
#include "player/IChestRewardWindows.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

namespace kestrune {
namespace {

std::shared_ptr<const BetRewardLibItem> FindLibItem(std::int32_t id) {
    BetRewardLibrary* library = BetRewardLibrary::Instance();
    if (library == nullptr) return nullptr;
    return library->GetSharedItem(id);
}

}  // namespace

BetRewardController::BetRewardController(std::shared_ptr<kestrune::PlayerController> player,
                                         std::shared_ptr<IChestRewardWindows> windows)
    : Controller(std::move(player)), _windows(std::move(windows)) {
    LoadFromPlayer();
}

void BetRewardController::Load(ServerData& serverData, LocalData&) {
    _data = &serverData.BetReward;
    _currentLibItem = FindLibItem(_data->Id);
}

std::shared_ptr<const BetRewardLibItem> BetRewardController::GetCurrentLib() {
    // UpdateData changes the id without touching the cache, so the ids are compared here. A failed
    // lookup is repeated on the next call.
    if (_currentLibItem == nullptr || _currentLibItem->id != _data->Id) {
        _currentLibItem = FindLibItem(_data->Id);
    }
    return _currentLibItem;
}

std::int32_t BetRewardController::GetCurrentProgress() const { return _data->Progress; }

std::int32_t BetRewardController::GetCurrentIndex() const { return _data->Index; }

std::int32_t BetRewardController::GetCurrentMax() {
    const auto item = GetCurrentLib();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (item == nullptr || _data->Index < 0 ||
        static_cast<std::size_t>(_data->Index) >= item->tasks.size()) {
        return 0;
    }
    return item->tasks[static_cast<std::size_t>(_data->Index)].count;
}

void BetRewardController::UpdateData(const ResponseUser::BetReward& betReward) {
    _data->Id = betReward.id;
    _data->Progress = betReward.progress;
    _data->Index = betReward.index;
    // Raised after all three fields are written, so listeners see one consistent record.
    OnDataChanged.Raise();
}

void BetRewardController::GetCurrentReward(const std::vector<ResponseDrop>& drop,
                                           std::int32_t progress) {
    auto drops = std::make_shared<Drops>();
    drops->LoadFromServer(drop);
    // For progress 2 the window gets box type 3.
    if (_windows != nullptr) _windows->ShowChestReward(std::move(drops), progress + 1, {}, false);
}

}  // namespace kestrune
