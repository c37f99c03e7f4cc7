/*
 * Runs the timed offer from choice to purchase on the saved record that _data points to. Each
 * frame TryUpdateOffer resumes the stored offer or has ChooseOffer pick one; Activate then writes
 * it to the record, or Deactivate ends it. Take stores a purchase and ends the offer, so that a
 * later frame can choose again. _currentShopLibItem is the in-memory side of the record's
 * CurrentOffer, and while it is set the frame update does nothing. Load has to set _data before
 * the record is used.
 */
#include "player/ShopOffersController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/library/ITargetingService.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "player/OfferRecords.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

ShopOffersController::ShopOffersController(std::shared_ptr<kestrune::PlayerController> player,
                                           std::shared_ptr<ITargetingService> targetingService)
    : Controller(std::move(player)), _targetingService(std::move(targetingService)) {
    // ChooseOffer dereferences the service without a check, so a missing one has to stop
    // construction here.
    if (!_targetingService)
        throw std::invalid_argument("ShopOffersController: no targeting service");
    LoadFromPlayer();
}

void ShopOffersController::Load(ServerData&, kestrune::LocalData& localData) {
    // Points into the local record instead of copying it, so the record must outlive this use.
    // Loading again only redirects the pointer, because the registration ignores a second Add.
    _data = &localData.ShopOffers;
    _updateRegistration.Add(this);
}

void ShopOffersController::Dispose() {
    Clear();
    _updateRegistration.Remove();
}

void ShopOffersController::TryUpdateOffer() {
    if (_currentShopLibItem) return;
    // A stored Id of 0 counts as no offer.
    const bool resumed = _data->CurrentOffer && _data->CurrentOffer->Id != 0;
    if (resumed) {
        ShopLibrary* shop = ShopLibrary::Instance();
        _currentShopLibItem =
            shop != nullptr ? shop->GetSharedItem(_data->CurrentOffer->Id) : nullptr;
    } else {
        ChooseOffer();
    }
    if (_currentShopLibItem && !CheckCollected(_currentShopLibItem->id)) {
        Activate(_currentShopLibItem->id);
    } else if (resumed) {
        // Bought today, or gone from the library.
        Deactivate(_data->CurrentOffer->Id);
    }
}

void ShopOffersController::ChooseOffer() {
    ShopTypeLibrary* types = ShopTypeLibrary::Instance();
    ShopLibrary* shop = ShopLibrary::Instance();
    if (types == nullptr || shop == nullptr) return;
    const ShopTypeLibItem* type = types->GetItem(ShopTypeLibrary::TempOffer);
    if (type == nullptr || !_targetingService->IsPassed(type->targeting)) return;
    const std::vector<ShopLibItem*> candidates =
        shop->GetItemsByTypeWithTargeting(ShopTypeLibrary::TempOffer, *_targetingService);
    // Takes the first candidate in the library's order that is under its limits and was not bought
    // today. The cooldown is then tested for that one alone; while it runs, no offer is chosen.
    const auto chosen =
        std::find_if(candidates.begin(), candidates.end(), [this](const ShopLibItem* item) {
            return CheckLimits(*item) && !CheckCollected(item->id);
        });
    if (chosen == candidates.end() || !CheckTimeouts(*chosen)) return;
    _currentShopLibItem = shop->GetSharedItem((*chosen)->id);
}

void ShopOffersController::Activate(std::int32_t) {
    // A resumed offer has the same id and keeps its StartTimestamp. A new one also clears
    // LastOffer, from which CheckTimeouts counts the cooldown.
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != _currentShopLibItem->id) {
        ShopOffersData::OfferInfo offer;
        offer.Id = _currentShopLibItem->id;
        offer.StartTimestamp = TimeUtil::GetCachedServerTime();
        _data->CurrentOffer = offer;
        _data->LastOffer.reset();
    }
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void ShopOffersController::Deactivate(std::int32_t id) {
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != id) return;
    OfferRecords::EndCurrentOffer(*_data, TimeUtil::GetCachedServerTime());
    _currentShopLibItem.reset();
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

ShopOffersData::OfferInfo* ShopOffersController::GetOfferInfo(std::int32_t id) {
    for (auto& offer : _data->Offers) {
        if (offer.Id == id) return &offer;
    }
    return nullptr;
}

bool ShopOffersController::CheckCollected(const ShopOffersData::OfferInfo* info) const {
    if (info == nullptr) return false;
    return TimeUtil::IsSameDay(info->LastTakeTimestamp, TimeUtil::GetCachedServerTime());
}

bool ShopOffersController::CheckCollected(std::int32_t id) {
    return CheckCollected(GetOfferInfo(id));
}

void ShopOffersController::Take(std::int32_t id, std::int32_t type, std::int32_t timestamp) {
    ShopOffersData::OfferInfo* offer = GetOfferInfo(id);
    if (offer == nullptr) {
        ShopOffersData::OfferInfo added;
        added.Id = id;
        added.OfferType = type;
        _data->Offers.push_back(added);
        // Fetched after push_back, which may move the entries and invalidate earlier pointers into
        // the list.
        offer = &_data->Offers.back();
    }
    offer->LastTakeTimestamp = timestamp;
    offer->LastUpdateTimestamp = timestamp;
    offer->IsBought = true;
    Deactivate(id);
    // Deactivate notifies and saves only if this id is the current offer; these calls cover the
    // purchase of any other item.
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

std::string ShopOffersController::GetTimeLeft() const {
    const auto local = TimeUtil::TimestampToDateTime(TimeUtil::GetCachedServerTime());
    const int sinceMidnight = local.Hour() * TimeUtil::SECONDS_PER_HOUR +
                              local.Minute() * TimeUtil::SECONDS_PER_MINUTE + local.Second();
    // At 22:30:00 local time 81000 of 86400 seconds have passed, which leaves 5400, or an hour and
    // a half.
    const int left = std::max(0, TimeUtil::SECONDS_PER_DAY - sinceMidnight);
    std::string timer;
    const LocaleLibrary* locale = LocaleLibrary::Instance();
    if (locale != nullptr && locale->Locale() != nullptr)
        timer = locale->Locale()->windows.tempOfferInfo.timer;
    return timer + " " + TimeUtil::SecondsToTime(left, false, true, true, true);
}

bool ShopOffersController::CheckLimits(const ShopLibItem& shopItem) const {
    return OfferRecords::CheckLimits(_data->Offers, shopItem.id, shopItem.limitShop,
                                     shopItem.limitShow);
}

bool ShopOffersController::CheckTimeouts(const ShopLibItem* shopItem) const {
    if (shopItem == nullptr) return false;
    if (!_data->LastOffer) return true;
    const auto& last = *_data->LastOffer;
    // The cooldown starts at the purchase if the last offer was bought, else at its end. With a
    // start of 1000 and a cooldown of 600, the item is free again from 1600 on. The 64-bit start
    // keeps the sum from overflowing.
    const std::int64_t start = last.IsBought ? last.LastTakeTimestamp : last.EndTimestamp;
    return TimeUtil::GetCachedServerTime() >= start + shopItem->cooldown;
}

}  // namespace kestrune
