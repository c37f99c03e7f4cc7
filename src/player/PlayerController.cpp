/*
 * Owns the player's server and local records and is the place where they are changed, announced
 * and marked for saving. SaveData only sets a flag and tells the sync controller; OnLateUpdate
 * later turns the flag into one write of the server record. Not every setter saves or raises
 * OnDataChanged, so a caller has to know which of the two its method does. The library mode is not
 * stored as a value but derived from a preference key and the AB test data, which the mode setters
 * change before they raise their event.
 */
#include "player/PlayerController.h"

#include "app/analytics/AttributionListener.h"
#include "content/library/BankLibItem.h"
#include "content/library/UserLevelLibrary.h"
#include "core/config/ConfigurationData.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/json/FieldSerializer.h"
#include "player/LocalData.h"
#include "player/ServerData.h"
#include "player/storage/GameStorageController.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace kestrune {

// A function-local static is built on first use and shared by all instances, so subscribers need
// no player controller and do not depend on static initialisation order.
vornhald::Event<>& PlayerController::LibraryModeChanged() {
    static vornhald::Event<> event;
    return event;
}

// Both records start as default objects, and the two load methods replace a null argument with a
// fresh one. The record pointers are therefore never null, which the accessors rely on.
PlayerController::PlayerController(std::shared_ptr<GameStorageController> storage,
                                   std::shared_ptr<SyncController> syncController)
    : _storage(std::move(storage)),
      _syncController(std::move(syncController)),
      _serverData(std::make_shared<kestrune::ServerData>()),
      _localData(std::make_shared<kestrune::LocalData>()) {}

PlayerController::~PlayerController() { Dispose(); }

// The previous record is released here, so references and pointers into it must be fetched again
// afterwards.
void PlayerController::Load(std::shared_ptr<kestrune::ServerData> serverData) {
    _serverData = serverData ? std::move(serverData) : std::make_shared<kestrune::ServerData>();
    RaiseDataChanged();
    // Every loading pass loads again; the handler still runs once per frame.
    if (!_lateUpdateRegistered) {
        vornhald::Juggler::AddLateUpdateHandler(this);
        _lateUpdateRegistered = true;
    }
    // The handler captures this, which is why Dispose resets the subscription.
    _conversionData = AttributionListener::ConversionDataReceived().Subscribe(
        [this](const AttributionConversionData& data) { SetAfConversionData(data); });
}

// Listeners receive the server record here too, although it is the local one that changed.
void PlayerController::LoadLocalData(std::shared_ptr<kestrune::LocalData> localData) {
    _localData = localData ? std::move(localData) : std::make_shared<kestrune::LocalData>();
    RaiseDataChanged();
}

void PlayerController::UpdateFromServer(const ResponseUser& user) {
    _serverData->UpdateFromServer(user);
    RaiseDataChanged();
}

// Raises nothing, unlike UpdateFromServer; DispatchDataChanged can announce the change afterwards.
void PlayerController::UpdateShopPurchaseFromServer(const ResponseUser& user) {
    _serverData->UpdateShopPurchaseFromServer(user);
}

void PlayerController::DispatchDataChanged() { RaiseDataChanged(); }

// Runs from the destructor as well, possibly for the second time; the flag keeps the handler from
// being removed twice. Without the removal the juggler would be left with a handler that no longer
// exists.
void PlayerController::Dispose() {
    if (_lateUpdateRegistered) {
        vornhald::Juggler::RemoveLateUpdateHandler(this);
        _lateUpdateRegistered = false;
    }
    _conversionData = {};
}

void PlayerController::RaiseDataChanged() {
    if (OnDataChanged.HasSubscribers()) OnDataChanged.Raise(*_serverData);
}

bool PlayerController::IsAdmin() const {
    // Default case folding ignores the device language, so "ADMIN" and "admin" match under a
    // Turkish locale as well.
    return icu::UnicodeString::fromUTF8(_serverData->Type.value_or(""))
               .caseCompare(icu::UnicodeString::fromUTF8("Admin"), U_FOLD_CASE_DEFAULT) == 0;
}

std::int32_t PlayerController::Level() const { return _serverData->Level; }
std::int32_t PlayerController::Xp() const { return _serverData->Xp; }
std::int32_t PlayerController::Win() const { return _serverData->Win; }

// Cheap to call repeatedly: several calls between two flushes lead to a single write.
void PlayerController::SaveData() {
    _needFlushSave = true;
    if (_syncController) _syncController->SetDataDirty();
}

void PlayerController::SaveDataImmediate() {
    SaveData();
    // Cleared because the write follows right here; otherwise the next flush would write the same
    // record again.
    _needFlushSave = false;
    WritePlayerData();
}

// Goes to the sync controller only; a pending preference write stays pending.
void PlayerController::ForceSaveData() {
    if (_syncController) _syncController->ForceSaveData();
}

void PlayerController::OnLateUpdate() {
    // The counter runs whether or not a save is waiting, so the delay varies: a save requested at
    // 29 skipped frames is written on the next late update, one requested at 0 on the 30th.
    if (++_framesSkipped < SaveSkipFrames) return;
    _framesSkipped = 0;
    if (!_needFlushSave) return;
    _needFlushSave = false;
    WritePlayerData();
}

void PlayerController::WritePlayerData() {
    // Only the server record is written here; without a storage the call does nothing.
    if (_storage) _storage->SavePlayerData(::json::ToJson(*_serverData));
}

// Xp counts progress within the current level, and each next row gives the price of one step. With
// level 1, 80 xp and prices 100, 200 and 300, adding 250 gives 330: level 2 with 230, then level 3
// with 30, where the loop stops. Without a next row or a library the xp just accumulates. A
// negative count never lowers the level.
void PlayerController::AddXp(std::int32_t count) {
    _serverData->Xp += count;
    auto* levels = UserLevelLibrary::Instance();
    while (const auto* next = levels ? levels->GetNext(_serverData->Level) : nullptr) {
        if (_serverData->Xp < next->xp) break;
        _serverData->Level += 1;
        _serverData->Xp -= next->xp;
    }
    RaiseDataChanged();
}

// Sets the value as it is; level-ups are worked out only in AddXp.
void PlayerController::SetXp(std::int32_t count) {
    _serverData->Xp = count;
    RaiseDataChanged();
}

void PlayerController::SetLevel(std::int32_t level) {
    _serverData->Level = level;
    RaiseDataChanged();
}

void PlayerController::AddSlots(std::int32_t count) {
    _serverData->Slots += count;
    RaiseDataChanged();
}

std::int32_t PlayerController::GetSlots() const { return _serverData->Slots; }
// Raises no event, unlike AddSlots.
void PlayerController::SetSlots(std::int32_t slots) { _serverData->Slots = slots; }
void PlayerController::AddBets(std::int32_t count) { _serverData->TotalBets += count; }
std::int32_t PlayerController::GetTotalBets() const { return _serverData->TotalBets; }
void PlayerController::AddWin() { _serverData->Win += 1; }

void PlayerController::SetAge(std::int32_t age) {
    _localData->Age = age;
    SaveData();
    RaiseDataChanged();
}

void PlayerController::SetMaxCharLevel(std::int32_t charLevel) {
    // The maximum only grows, but the save and the event follow even when it stays the same.
    if (charLevel > _localData->MaxCharLevel) _localData->MaxCharLevel = charLevel;
    SaveData();
    RaiseDataChanged();
}

void PlayerController::AddBattleCount() {
    _localData->BattleCount += 1;
    SaveData();
    RaiseDataChanged();
}

void PlayerController::AddModificationCount() {
    _localData->ModificationCount += 1;
    SaveData();
    RaiseDataChanged();
}

// Neither saves nor raises OnDataChanged; that is left to the caller.
void PlayerController::SetLastBetEndTime(std::int32_t timestamp) {
    _localData->LastBetEndTime = timestamp;
}

void PlayerController::SetSorting(std::int32_t sortingType, bool isDesc) {
    _localData->Sorting.SortingType = sortingType;
    _localData->Sorting.SortingDesc = isDesc;
    SaveData();
}

void PlayerController::AddTimeHack(std::int32_t value) {
    _localData->TimeHack += value;
    SaveData();
}

std::int32_t PlayerController::GetTimeHack() const { return _localData->TimeHack; }

// The pointer belongs to the library, so it should not be kept across a library switch.
const UserLevelLibItem* PlayerController::GetCurrentLevelLibItem() const {
    auto* levels = UserLevelLibrary::Instance();
    return levels ? levels->GetItem(_serverData->Level) : nullptr;
}

void PlayerController::UpdateCurrentSlotPrice(std::vector<PriceData> price) {
    _currentSlotPrice = std::move(price);
}

void PlayerController::SetAfConversionData(const AttributionConversionData& data) {
    _afConversionData = data;
}

void PlayerController::AddBilling(const BillingData::BillingItem& item) {
    if (_localData->Billing.AddItem(item)) SaveData();
}

void PlayerController::SetPendingPayment(const PendingPayment& payment) {
    _localData->Billing.pendingPayment = payment;
    SaveDataImmediate();
}

void PlayerController::SetPendingProduct(std::shared_ptr<purchasing::Product> product) {
    auto& pending = _localData->Billing.pendingPayment;
    // With no pending payment the product is dropped.
    if (pending) pending->Product = std::move(product);
}

void PlayerController::ClearPendingPayment(std::int32_t bankId) {
    auto& pending = _localData->Billing.pendingPayment;
    // Only the matching payment is cleared: with bank id 12 pending, a call for 15 leaves it in
    // place.
    if (pending && pending->BankId() == bankId) pending.reset();
    SaveData();
}

void PlayerController::ApplySpecialOfferFromPending(const BankLibItem& bankLibItem) {
    if (bankLibItem.type != 6) return;
    auto& offers = _localData->BankOffers.Offers;
    auto found = std::find_if(offers.begin(), offers.end(),
                              [&](const auto& offer) { return offer.Id == bankLibItem.id; });
    if (found == offers.end()) {
        offers.emplace_back();
        offers.back().Id = bankLibItem.id;
        // Appending can move the vector's storage, so the iterator is taken anew before it is used
        // below.
        found = offers.end() - 1;
    }
    found->LastTakeTimestamp = TimeUtil::GetCachedServerTime();
    RaiseDataChanged();
}

// The order is the priority: the mere presence of the hack key wins over an AB test, and an AB
// test id other than 0 wins over the main library.
LibraryMode PlayerController::GetCurrentLibraryMode() const {
    if (engine::PlayerPrefs::HasKey(HackedLibverPlayerPrefsKey)) return LibraryMode::Hack;
    if (_localData->AbTest.id != 0) return LibraryMode::Ab;
    return LibraryMode::Main;
}

std::string PlayerController::GetCurrentLibver() const {
    switch (GetCurrentLibraryMode()) {
        case LibraryMode::Main:
            return vornhald::config::ConfigurationData::Instance().Library().MainLibver();
        case LibraryMode::Ab: return _localData->AbTest.libver;
        case LibraryMode::Hack: return engine::PlayerPrefs::GetString(HackedLibverPlayerPrefsKey);
        case LibraryMode::Undefined: break;
    }
    // GetCurrentLibraryMode returns only the first three modes, so this is just the fallback for
    // the rest of the enum.
    return "undef";
}

void PlayerController::SetLibraryMode(LibraryMode mode, const std::string& libver,
                                      std::int32_t abId, const std::string& abTrack,
                                      const std::string& abName) {
    switch (mode) {
        case LibraryMode::Main: SetMainLibraryMode(); return;
        case LibraryMode::Ab: SetAbLibraryMode(abId, libver, abTrack, abName); return;
        case LibraryMode::Hack: SetHackLibraryMode(libver); return;
        case LibraryMode::Undefined: break;
    }
    throw std::invalid_argument("invalid library mode");
}

void PlayerController::SetMainLibraryMode() {
    engine::PlayerPrefs::DeleteKey(HackedInitLibverPlayerPrefsKey);
    // This key has to go, since its presence alone would keep the mode at Hack.
    engine::PlayerPrefs::DeleteKey(HackedLibverPlayerPrefsKey);
    if (_localData->AbTest.SetMainMode()) SaveData();
    // Raised last, so that listeners asking for the mode or version already get the new one.
    LibraryModeChanged().Raise();
}

void PlayerController::SetAbLibraryMode(std::int32_t abId, const std::string& abLibver,
                                        const std::string& abTrack, const std::string& abName) {
    // A leftover hack key would outrank the AB test set below.
    engine::PlayerPrefs::DeleteKey(HackedInitLibverPlayerPrefsKey);
    engine::PlayerPrefs::DeleteKey(HackedLibverPlayerPrefsKey);
    if (_localData->AbTest.SetData(abId, abLibver, abTrack, abName)) SaveData();
    LibraryModeChanged().Raise();
}

void PlayerController::SetHackLibraryMode(const std::string& hackLibver) {
    // Setting the key is what switches the mode; the AB data is put into main mode as well, and
    // saved only when that call reports true.
    engine::PlayerPrefs::SetString(HackedLibverPlayerPrefsKey, hackLibver);
    if (_localData->AbTest.SetMainMode()) SaveData();
    LibraryModeChanged().Raise();
}

}  // namespace kestrune
