/*
 * Keeps daily shop offers in the player's local record. Load binds _data to that record, and the
 * other methods read or write through it, so Load has to run before them. TryUpdateOffer refills
 * entries from the bank library, Take marks one as bought, and the Check methods answer from the
 * same stamps and flags.
 */
#include "player/BankOffersController.h"

#include <stdexcept>
#include <utility>

#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/ITargetingService.h"
#include "player/ArrayUtil.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

BankOffersController::BankOffersController(std::shared_ptr<kestrune::PlayerController> player,
                                           std::shared_ptr<ITargetingService> targetingService)
    : Controller(std::move(player)), _targetingService(std::move(targetingService)) {
    // TryUpdateOffer dereferences the service without a check, so a missing one is refused at
    // construction.
    if (!_targetingService)
        throw std::invalid_argument("BankOffersController: no targeting service");
    LoadFromPlayer();
}

void BankOffersController::Load(ServerData&, kestrune::LocalData& localData) {
    _data = &localData.BankOffers;
}

void BankOffersController::TryUpdateOffer() {
    BankLibrary* library = BankLibrary::Instance();
    for (auto& offer : _data->Offers) {
        const std::int32_t now = TimeUtil::GetCachedServerTime();
        if (TimeUtil::IsSameDay(offer.LastUpdateTimestamp, now)) continue;
        std::vector<BankLibItem*> items;
        if (library != nullptr)
            items = library->GetItemsByTypeWithTargeting(offer.OfferType, *_targetingService);
        // An absent library leaves the list empty, so it ends in the same branch as a type with no
        // matching item.
        const auto chosen = ArrayUtil::GetRandomElement(items);
        if (!chosen) {
            offer.Id = 0;
            offer.LastTakeTimestamp = 0;
            // A zero stamp never falls on the current day, so the next call tries this entry
            // again.
            offer.LastUpdateTimestamp = 0;
        } else {
            offer.Id = (*chosen)->id;
            offer.LastTakeTimestamp = 0;
            offer.LastUpdateTimestamp = now;
        }
        PlayerController().SaveData();
    }
}

BankOffersData::Offer* BankOffersController::GetOfferInfo(std::int32_t id) {
    for (auto& offer : _data->Offers) {
        if (offer.Id == id) return &offer;
    }
    return nullptr;
}

void BankOffersController::Take(std::int32_t id, std::int32_t type, std::int32_t timestamp) {
    BankOffersData::Offer* offer = GetOfferInfo(id);
    if (offer == nullptr) {
        BankOffersData::Offer added;
        added.Id = id;
        added.OfferType = type;
        _data->Offers.push_back(added);
        // Taken after push_back, which may move the entries and invalidate pointers from earlier
        // GetOfferInfo calls.
        offer = &_data->Offers.back();
    }
    offer->LastTakeTimestamp = timestamp;
    // Stamping the refresh as well keeps TryUpdateOffer from replacing the bought item on the day
    // of the purchase.
    offer->LastUpdateTimestamp = timestamp;
    offer->IsBought = true;
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

bool BankOffersController::CheckCollected(const BankOffersData::Offer* info) const {
    if (info == nullptr) return false;
    return TimeUtil::IsSameDay(info->LastTakeTimestamp, TimeUtil::GetCachedServerTime());
}

bool BankOffersController::CheckCollected(std::int32_t id) {
    return CheckCollected(GetOfferInfo(id));
}

bool BankOffersController::CheckLimits(const BankLibItem& bankItem) const {
    // Both counts cover entries of this id alone: with limitShow 2, a second entry of the item
    // already makes the result false.
    std::int32_t entries = 0;
    std::int32_t bought = 0;
    for (const auto& offer : _data->Offers) {
        if (offer.Id != bankItem.id) continue;
        ++entries;
        if (offer.IsBought) ++bought;
    }
    if (bankItem.limitShop > 0 && bought >= bankItem.limitShop) return false;
    if (bankItem.limitShow > 0 && entries >= bankItem.limitShow) return false;
    return true;
}

}  // namespace kestrune
