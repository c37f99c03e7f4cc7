/*
 * Stores one take time per free offer in the player's local data and compares its UTC day with the
 * server's to tell whether the offer is used up. Load must set the data pointer first.
 */
#include "player/FreeOffersController.h"

#include <utility>

#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

FreeOffersController::FreeOffersController(std::shared_ptr<kestrune::PlayerController> player)
    : Controller(std::move(player)) {
    LoadFromPlayer();
}

void FreeOffersController::Load(ServerData&, kestrune::LocalData& localData) {
    _data = &localData.FreeOffers;
}

FreeOffersData::Offer* FreeOffersController::GetOfferInfo(std::int32_t id) {
    for (auto& offer : _data->Offers) {
        if (offer.Id == id) return &offer;
    }
    return nullptr;
}

void FreeOffersController::Take(std::int32_t id, std::int32_t timestamp) {
    FreeOffersData::Offer* offer = GetOfferInfo(id);
    if (offer == nullptr) {
        FreeOffersData::Offer added;
        added.Id = id;
        _data->Offers.push_back(added);
        // Points at the stored element, not the local copy, so the time written below reaches the
        // saved data.
        offer = &_data->Offers.back();
    }
    offer->LastTakeTimestamp = timestamp;
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

bool FreeOffersController::CheckCollected(const FreeOffersData::Offer* info) const {
    if (info == nullptr) return false;
    // Calendar days count, not elapsed hours: a take at 23:59 UTC no longer counts at 00:01, two
    // minutes later.
    return TimeUtil::IsSameDayUtc(info->LastTakeTimestamp, TimeUtil::GetCachedServerTime());
}

bool FreeOffersController::CheckCollected(std::int32_t id) {
    return CheckCollected(GetOfferInfo(id));
}

}  // namespace kestrune
