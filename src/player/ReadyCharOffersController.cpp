/*
 * Runs one timed card offer at a time, driven by OnUpdate. TryUpdateOffer resumes the stored offer
 * or lets ChooseOffer pick a bank item; FetchOfferItem and CreateOfferItem then obtain the card
 * through callbacks, and OfferItemArrived passes it to Activate, which brings the record up to
 * date. TryDeactivate and Take lead to Deactivate, which ends the offer and lets the search start
 * again. _isWaitingOfferItem bridges the frames between request and answer, when the bank item is
 * known but IsActive is still false.
 */
#include "player/ReadyCharOffersController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/CardOfferLibrary.h"
#include "content/library/ITargetingService.h"
#include "core/logging/Debug.h"
#include "player/ArrayUtil.h"
#include "player/CharactersData.h"
#include "player/IOfferRequests.h"
#include "player/IOfferWindows.h"
#include "player/OfferRecords.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

using Debug = vornhald::debugging::Debug;

ReadyCharOffersController::ReadyCharOffersController(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<ITargetingService> targetingService, std::shared_ptr<IOfferRequests> requests,
    std::shared_ptr<IOfferWindows> windows)
    : Controller(std::move(player)),
      _targetingService(std::move(targetingService)),
      _requests(std::move(requests)),
      _windows(std::move(windows)) {
    // Targeting service and requests are used later without a null check, so they are verified
    // before LoadFromPlayer; _windows is tested where it is used.
    if (!_targetingService)
        throw std::invalid_argument("ReadyCharOffersController: no targeting service");
    if (!_requests) throw std::invalid_argument("ReadyCharOffersController: no requests");
    LoadFromPlayer();
}

void ReadyCharOffersController::Load(ServerData&, kestrune::LocalData& localData) {
    // This points into localData, which therefore has to outlive the controller's use of the
    // record.
    _data = &localData.ReadyCharOffers;
    _updateRegistration.Add(this);
}

void ReadyCharOffersController::Dispose() {
    Clear();
    _updateRegistration.Remove();
}

void ReadyCharOffersController::OnUpdate() {
    // An offer whose time ran out while the game was closed is still resumed and gets its card
    // first; TryDeactivate can end it only once IsActive holds.
    TryUpdateOffer();
    TryDeactivate();
}

std::int32_t ReadyCharOffersController::OfferClock() const {
    return TimeUtil::GetCachedServerTimeWithoutHackTime() - PlayerController().GetTimeHack();
}

bool ReadyCharOffersController::IsActive() const {
    return _currentBankLibItem != nullptr && _currentOfferItem.has_value();
}

std::int32_t ReadyCharOffersController::GetTimeLeft() const {
    if (!_data->CurrentOffer) return 0;
    const auto end = static_cast<std::int64_t>(_data->CurrentOffer->StartTimestamp) +
                     _data->CurrentOffer->Duration;
    // The sum is kept in 64 bits and clamped before it is narrowed. Start 1000 with duration 600
    // leaves 100 at clock 1500 and -100 at clock 1700.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(end - OfferClock(), INT32_MIN, INT32_MAX));
}

void ReadyCharOffersController::TryUpdateOffer() {
    // Without the waiting flag every frame before the answer would send another request, since
    // IsActive needs the card.
    if (IsActive() || _isWaitingOfferItem) return;
    BankLibrary* bank = BankLibrary::Instance();
    const bool resumed = _data->CurrentOffer && _data->CurrentOffer->Id != 0;
    if (resumed) {
        _currentBankLibItem =
            bank != nullptr ? bank->GetSharedItem(_data->CurrentOffer->Id) : nullptr;
    } else {
        ChooseOffer();
    }
    if (!_currentBankLibItem) {
        // Only a resumed offer has an entry in the record to end; a fresh choice has written
        // nothing yet, so the next frame simply tries again.
        if (resumed) EndStoredOffer();
        return;
    }
    CardOfferLibrary* cardOffers = CardOfferLibrary::Instance();
    _currentCardOfferBankItem =
        cardOffers != nullptr ? cardOffers->GetSharedItem(_currentBankLibItem->offer) : nullptr;
    if (!_currentCardOfferBankItem) {
        if (resumed) EndStoredOffer();
        _currentBankLibItem.reset();
        return;
    }
    // Set before the request goes out: if the answer comes within the call, Activate has to clear
    // the flag afterwards, or it would stay set and block later offers.
    _isWaitingOfferItem = true;
    FetchOfferItem();
}

void ReadyCharOffersController::ChooseOffer() {
    _currentBankLibItem.reset();
    BankTypeLibrary* types = BankTypeLibrary::Instance();
    BankLibrary* bank = BankLibrary::Instance();
    if (types == nullptr || bank == nullptr) return;
    const BankTypeLibItem* type = types->GetItem(BankTypeLibrary::ReadyCharOffer);
    if (type == nullptr || !_targetingService->IsPassed(type->targeting)) return;
    std::vector<BankLibItem*> candidates =
        bank->GetItemsByTypeWithTargeting(BankTypeLibrary::ReadyCharOffer, *_targetingService);
    std::stable_sort(candidates.begin(), candidates.end(), [](BankLibItem* a, BankLibItem* b) {
        return BankLibItem::CompareBySequence(*a, *b) < 0;
    });
    for (BankLibItem* candidate : candidates) {
        if (!CheckLimits(*candidate)) continue;
        // Only the first candidate within its limits is considered. Trying the next one during a
        // cooldown would not help, because CheckTimeouts depends on the last ended offer and not
        // on the candidate.
        if (CheckTimeouts(candidate)) _currentBankLibItem = bank->GetSharedItem(candidate->id);
        return;
    }
}

bool ReadyCharOffersController::IsValidOfferItem(const OfferItem& item) const {
    // Compares with the plain server time, without the TimeHack that OfferClock subtracts. A
    // completeStamp equal to the current second is already invalid.
    return item.IsOffer() && item.completeStamp > TimeUtil::GetCachedServerTimeWithoutHackTime();
}

void ReadyCharOffersController::FetchOfferItem() {
    const std::weak_ptr<bool> alive = _alive;
    _requests->GetCardOfferRequest([this, alive](const std::vector<OfferItem>& offers) {
        // The callback holds a raw this, so the token must be tested before any member is touched;
        // it expires together with the controller.
        if (alive.expired()) return;
        // A valid card that is already reserved is reused; a new one is requested only when the
        // list holds none.
        for (const OfferItem& offer : offers) {
            if (IsValidOfferItem(offer)) {
                OfferItemArrived(offer);
                return;
            }
        }
        CreateOfferItem(1);
    });
}

void ReadyCharOffersController::CreateOfferItem(int attempt) {
    if (!_currentCardOfferBankItem) return;
    // Drawn again on each attempt, so a retry may ask for another character.
    const auto character = ArrayUtil::GetRandomElement(_currentCardOfferBankItem->characters);
    if (!character) {
        Debug::LogWarning("ReadyCharOffersController: card offer " +
                          std::to_string(_currentCardOfferBankItem->id) + " lists no characters");
        // Returning here leaves _isWaitingOfferItem set, which stops TryUpdateOffer from coming
        // back and repeating the warning every frame.
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    _requests->CreateCardOfferRequest(
        _currentCardOfferBankItem->id, *character, [this, alive, attempt](const OfferItem& offer) {
            if (alive.expired()) return;
            if (IsValidOfferItem(offer)) {
                OfferItemArrived(offer);
                return;
            }
            // Attempts count from 1, so invalid answers 1 to 9 lead to another request and the
            // tenth gives up, with the waiting flag still set.
            if (attempt >= MaxCreateAttempts) {
                Debug::LogWarning("ReadyCharOffersController: no valid card offer after " +
                                  std::to_string(attempt) +
                                  " attempts; none is sought again this session");
                return;
            }
            CreateOfferItem(attempt + 1);
        });
}

void ReadyCharOffersController::OfferItemArrived(const OfferItem& item) {
    if (!_currentBankLibItem) return;
    // Must be stored before Activate, which reads the card's libId from it.
    _currentOfferItem = item;
    Activate(_currentBankLibItem->id);
}

void ReadyCharOffersController::Activate(std::int32_t) {
    _isWaitingOfferItem = false;
    // A resumed offer has the same Id and keeps its StartTimestamp, so a restart does not prolong
    // it. A new offer copies duration and cooldown into the record, and GetTimeLeft relies on that
    // copy, not on the library.
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != _currentBankLibItem->id) {
        ReadyCharOffersData::OfferInfo offer;
        offer.Id = _currentBankLibItem->id;
        offer.StartTimestamp = OfferClock();
        offer.Duration = _currentCardOfferBankItem ? _currentCardOfferBankItem->duration : 0;
        offer.Cooldown = _currentCardOfferBankItem ? _currentCardOfferBankItem->cooldown : 0;
        offer.CharId = _currentOfferItem->card.libId;
        _data->CurrentOffer = offer;
        // The previous cooldown has served its purpose once a new offer starts.
        _data->LastOffer.reset();
    }
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void ReadyCharOffersController::TryDeactivate() {
    if (IsActive() && GetTimeLeft() <= 0) Deactivate(_currentBankLibItem->id);
}

void ReadyCharOffersController::Deactivate(std::int32_t id) {
    if (!IsActive()) return;
    _isWaitingOfferItem = false;
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != id) return;
    OfferRecords::EndCurrentOffer(*_data, OfferClock());
    // All three items are dropped together, so IsActive turns false and the next update can choose
    // again.
    _currentBankLibItem.reset();
    _currentOfferItem.reset();
    _currentCardOfferBankItem.reset();
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void ReadyCharOffersController::EndStoredOffer() {
    Debug::LogWarning("ReadyCharOffersController: the stored offer " +
                      std::to_string(_data->CurrentOffer->Id) +
                      " is no longer in the library and ends now");
    // Ends the record directly because Deactivate returns early unless the offer is active. The
    // caller guarantees that CurrentOffer is set.
    OfferRecords::EndCurrentOffer(*_data, OfferClock());
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void ReadyCharOffersController::Take(std::int32_t id, std::int32_t timestamp) {
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != id) {
        Debug::LogWarning("ReadyCharOffersController: Take of " + std::to_string(id) +
                          " without its running offer");
        return;
    }
    // The purchase marks go in before Deactivate ends the record, since CheckTimeouts later uses
    // them to pick the start of the cooldown.
    _data->CurrentOffer->LastTakeTimestamp = timestamp;
    _data->CurrentOffer->LastUpdateTimestamp = timestamp;
    _data->CurrentOffer->IsBought = true;
    Deactivate(id);
    // Deactivate may return without saving when no card has arrived yet, so the purchase is
    // announced and saved here as well.
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

void ReadyCharOffersController::ShowCharInfoWindow() {
    if (!_currentOfferItem || !_windows) return;
    const ReservedCardId& reserved = _currentOfferItem->card;
    // Built just for the preview from the reserved card's data; a card without generations gets an
    // empty list.
    CharactersData::Character card;
    card.LibId = reserved.libId;
    card.Name = reserved.name;
    card.Age = reserved.age;
    card.Level = reserved.level;
    card.Generations = reserved.generations.value_or(std::vector<std::string>{});
    card.BaseImage = reserved.baseImage;
    card.CurrentGeneration = CharactersData::Character::Generation{"", reserved.baseImage, {}, 0};
    _windows->ShowCharacterPreview(reserved.baseImage, card, nullptr);
}

bool ReadyCharOffersController::CheckLimits(const BankLibItem& bankItem) const {
    return OfferRecords::CheckLimits(_data->Offers, bankItem.id, bankItem.limitShop,
                                     bankItem.limitShow);
}

bool ReadyCharOffersController::CheckTimeouts(const BankLibItem* bankItem) const {
    if (bankItem == nullptr) return false;
    if (!_data->LastOffer) return true;
    const auto& last = *_data->LastOffer;
    // The cooldown runs from the purchase for a bought offer and from the end for one that
    // expired. With an end at 5000 and a cooldown of 600, the next offer is possible from 5600 on.
    const std::int64_t start = last.IsBought ? last.LastTakeTimestamp : last.EndTimestamp;
    return OfferClock() >= start + last.Cooldown;
}

}  // namespace kestrune
