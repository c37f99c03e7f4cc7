/*
 * Offers the rescue of one burning card and ties the offer's life to that card, not to a duration.
 * Each update finds or resumes an offer, ends it once the card has left the burn list, and opens
 * its window when the Collections screen is showing. The working state is the pair of
 * _currentBankLibItem and _currentBurningCharacterId, which IsActive requires together, while
 * _data keeps what a restart needs. Deactivate and EndStoredOffer both close the record, the first
 * for an active offer and the second for a stored one that could not be resumed.
 */
#include "player/SaveBurningCardOffersController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/library/BankLibItem.h"
#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/ITargetingService.h"
#include "core/logging/Debug.h"
#include "player/CharactersController.h"
#include "player/IOfferWindows.h"
#include "player/IScreensManager.h"
#include "player/OfferRecords.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"

namespace kestrune {

using Debug = vornhald::debugging::Debug;

SaveBurningCardOffersController::SaveBurningCardOffersController(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<CharactersController> charactersController,
    std::shared_ptr<ITargetingService> targetingService, std::shared_ptr<IOfferWindows> windows,
    std::shared_ptr<IScreensManager> screensManager)
    : Controller(std::move(player)),
      _charactersController(std::move(charactersController)),
      _targetingService(std::move(targetingService)),
      _windows(std::move(windows)),
      _screensManager(std::move(screensManager)) {
    // These two are dereferenced later without a check, whereas _windows and _screensManager may
    // be null and are tested before use.
    if (!_charactersController)
        throw std::invalid_argument("SaveBurningCardOffersController: no characters controller");
    if (!_targetingService)
        throw std::invalid_argument("SaveBurningCardOffersController: no targeting service");
    LoadFromPlayer();
}

void SaveBurningCardOffersController::Load(ServerData&, kestrune::LocalData& localData) {
    _data = &localData.SaveBurningCardOffers;
    _updateRegistration.Add(this);
}

void SaveBurningCardOffersController::Dispose() {
    Clear();
    _updateRegistration.Remove();
}

void SaveBurningCardOffersController::OnUpdate() {
    TryUpdateOffer();
    // Runs before the window step, so that no window opens for a card that has just left the burn
    // list.
    TryDeactivate();
    TryShowOfferWindow();
}

bool SaveBurningCardOffersController::IsActive() const {
    // Tests the stored id, not the card itself: an offer stays active after its card is gone until
    // TryDeactivate notices.
    return !_currentBurningCharacterId.empty() && _currentBankLibItem != nullptr;
}

CharactersData::Character* SaveBurningCardOffersController::CurrentBurningCharacter() const {
    if (_currentBurningCharacterId.empty()) return nullptr;
    // Looked up by id on each call instead of keeping a pointer, because cards leave the burn list
    // while an offer runs. Null means that the card is no longer burning.
    return _charactersController->GetBurnCharacter(_currentBurningCharacterId);
}

void SaveBurningCardOffersController::TryUpdateOffer() {
    if (IsActive()) return;
    const bool resumed = _data->CurrentOffer && _data->CurrentOffer->Id != 0;
    if (resumed) {
        BankLibrary* bank = BankLibrary::Instance();
        _currentBankLibItem =
            bank != nullptr ? bank->GetSharedItem(_data->CurrentOffer->Id) : nullptr;
        _currentBurningCharacterId.clear();
        for (const auto& card : _charactersController->GetBurnItems()) {
            // The record holds the LibId, not the card's own Id, so among several burning cards
            // with the same LibId the first in the list is taken.
            if (card.LibId == _data->CurrentOffer->BurningCharId) {
                _currentBurningCharacterId = card.Id;
                break;
            }
        }
    } else {
        ChooseOffer();
    }
    if (IsActive()) {
        // Also reached on a resume: the stored entry is then left as it is, but the card gets its
        // flag again.
        Activate(_currentBankLibItem->id);
    } else if (resumed) {
        // The bank item may be the half that was found, and its cooldowns are still read here, so
        // it is reset only afterwards.
        EndStoredOffer(_currentBankLibItem.get());
        _currentBankLibItem.reset();
        _currentBurningCharacterId.clear();
    }
}

void SaveBurningCardOffersController::ChooseOffer() {
    _currentBankLibItem.reset();
    _currentBurningCharacterId.clear();
    BankTypeLibrary* types = BankTypeLibrary::Instance();
    BankLibrary* bank = BankLibrary::Instance();
    if (types == nullptr || bank == nullptr) return;
    const BankTypeLibItem* type = types->GetItem(BankTypeLibrary::SaveBurningCard);
    if (type == nullptr || !_targetingService->IsPassed(type->targeting)) return;
    std::vector<BankLibItem*> candidates =
        bank->GetItemsByTypeWithTargeting(BankTypeLibrary::SaveBurningCard, *_targetingService);
    std::stable_sort(candidates.begin(), candidates.end(), [](BankLibItem* a, BankLibItem* b) {
        return BankLibItem::CompareBySequence(*a, *b) < 0;
    });
    const auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                     [this](BankLibItem* item) { return CheckLimits(*item); });
    // CheckTimeouts looks at the last ended offer, not at the contents of the candidate, so a
    // running cooldown rules out the other candidates too.
    if (chosen == candidates.end() || !CheckTimeouts(*chosen)) return;
    _currentBankLibItem = bank->GetSharedItem((*chosen)->id);
    const CharactersData::Character* leastTime = nullptr;
    for (const auto& card : _charactersController->GetBurnItems()) {
        // Picks the card that burns out soonest; on a tie the earlier one stays. Remaining times
        // of 300, 120 and 120 select the second card.
        if (leastTime == nullptr || card.GetBurnRemainingTime() < leastTime->GetBurnRemainingTime())
            leastTime = &card;
    }
    // With no burning card the id stays empty, IsActive remains false and nothing is recorded, so
    // the choice is repeated on the next update.
    if (leastTime != nullptr) _currentBurningCharacterId = leastTime->Id;
}

void SaveBurningCardOffersController::Activate(std::int32_t) {
    CharactersData::Character* card = CurrentBurningCharacter();
    // An equal Id means a resumed offer, whose start time and card must not be overwritten.
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != _currentBankLibItem->id) {
        SaveBurningCardOffersData::OfferInfo offer;
        offer.Id = _currentBankLibItem->id;
        offer.BurningCharId = card != nullptr ? card->LibId : 0;
        offer.StartTimestamp = TimeUtil::GetCachedServerTimeWithoutHackTime();
        _data->CurrentOffer = offer;
        _data->LastOffer.reset();
    }
    // Outside the block above, so that resumed offers mark their card as well.
    SetOfferFlag(_currentBurningCharacterId, true);
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void SaveBurningCardOffersController::TryDeactivate() {
    // The offer has no time limit of its own; the card's absence from the burn list is what ends
    // it here.
    if (IsActive() && CurrentBurningCharacter() == nullptr) Deactivate(_currentBankLibItem->id);
}

void SaveBurningCardOffersController::Deactivate(std::int32_t id) {
    if (!IsActive() || !_data->CurrentOffer || _data->CurrentOffer->Id != id) return;
    // The cooldowns are copied into the record while the bank item is still held, so CheckTimeouts
    // can work later without it.
    _data->CurrentOffer->LastBankCdShop = _currentBankLibItem->cdShop;
    _data->CurrentOffer->LastBankCdTimeout = _currentBankLibItem->cdTimeout;
    OfferRecords::EndCurrentOffer(*_data, TimeUtil::GetCachedServerTimeWithoutHackTime());
    // Lets the window open by itself once more for the next offer.
    _isWindowShowed = false;
    // Has to come before the id is cleared, because SetOfferFlag does nothing for an empty id.
    SetOfferFlag(_currentBurningCharacterId, false);
    _currentBankLibItem.reset();
    _currentBurningCharacterId.clear();
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void SaveBurningCardOffersController::EndStoredOffer(const BankLibItem* bankItem) {
    Debug::LogWarning("SaveBurningCardOffersController: the stored offer " +
                      std::to_string(_data->CurrentOffer->Id) +
                      " lost its card or bank item and ends now");
    // Without a bank item both waits become 0, so this ended offer adds no cooldown of its own.
    _data->CurrentOffer->LastBankCdShop = bankItem != nullptr ? bankItem->cdShop : 0;
    _data->CurrentOffer->LastBankCdTimeout = bankItem != nullptr ? bankItem->cdTimeout : 0;
    OfferRecords::EndCurrentOffer(*_data, TimeUtil::GetCachedServerTimeWithoutHackTime());
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

// Tries both places and updates the card wherever it is found; a card in neither of them is
// skipped.
void SaveBurningCardOffersController::SetOfferFlag(const std::string& cardId, bool active) {
    if (cardId.empty()) return;
    // A saved card has moved to the collection with the flag it had.
    if (auto* card = _charactersController->GetBurnCharacter(cardId))
        card->IsSaveBurningCardOfferActive = active;
    if (auto* card = _charactersController->GetCharacter(cardId))
        card->IsSaveBurningCardOfferActive = active;
}

void SaveBurningCardOffersController::TryShowOfferWindow() {
    // Checked on every update, so the window waits until the player reaches the right screen and
    // then opens once per offer. A window opened from elsewhere counts too, since it sets the same
    // flag.
    if (!IsActive() || _isWindowShowed || !_screensManager) return;
    if (_screensManager->CurrentScreenType() != IScreensManager::ScreenType::Collections) return;
    ShowSaveBurningCardsOfferWindow(PlaceAuto);
}

void SaveBurningCardOffersController::ShowSaveBurningCardsOfferWindow(const std::string& place) {
    const CharactersData::Character* card = CurrentBurningCharacter();
    if (card == nullptr || !_currentBankLibItem) return;
    // Set before the call because the window receives this controller and may ask it for the
    // place.
    _place = place;
    if (_windows)
        _windows->ShowSpecialOfferSaveBurningCardWindow(*card, _currentBankLibItem, *this);
    // Set even when there is no window service, otherwise the automatic attempt would run again on
    // every frame.
    _isWindowShowed = true;
}

void SaveBurningCardOffersController::Take(std::int32_t id, std::int32_t timestamp) {
    if (!_data->CurrentOffer || _data->CurrentOffer->Id != id) {
        Debug::LogWarning("SaveBurningCardOffersController: Take of " + std::to_string(id) +
                          " without its running offer");
        return;
    }
    _data->CurrentOffer->LastTakeTimestamp = timestamp;
    _data->CurrentOffer->LastUpdateTimestamp = timestamp;
    // CheckTimeouts uses this mark to choose both the start stamp and the wait, so it must be in
    // the record before Deactivate ends the offer.
    _data->CurrentOffer->IsBought = true;
    // Deactivate writes the same two values, but only for an active offer.
    if (_currentBankLibItem) {
        _data->CurrentOffer->LastBankCdShop = _currentBankLibItem->cdShop;
        _data->CurrentOffer->LastBankCdTimeout = _currentBankLibItem->cdTimeout;
    }
    Deactivate(id);
    // Repeated after Deactivate, which returns without saving when the offer is not active.
    DispatchInternalDataChanged();
    PlayerController().ForceSaveData();
}

bool SaveBurningCardOffersController::CheckLimits(const BankLibItem& bankItem) const {
    return OfferRecords::CheckLimits(_data->Offers, bankItem.id, bankItem.limitShop,
                                     bankItem.limitShow);
}

bool SaveBurningCardOffersController::CheckTimeouts(const BankLibItem* bankItem) const {
    if (bankItem == nullptr) return false;
    if (!_data->LastOffer) return true;
    const auto& last = *_data->LastOffer;
    const std::int64_t start = last.IsBought ? last.LastTakeTimestamp : last.EndTimestamp;
    // A purchase at 1000 with LastBankCdShop 300 allows the next offer from 1300; an unbought
    // offer that ended at 1000 with LastBankCdTimeout 60 allows it from 1060. A TimeHack of 50
    // moves either moment 50 seconds later.
    const std::int64_t wait = last.IsBought ? last.LastBankCdShop : last.LastBankCdTimeout;
    return TimeUtil::GetCachedServerTimeWithoutHackTime() >=
           start + wait + PlayerController().GetTimeHack();
}

}  // namespace kestrune
