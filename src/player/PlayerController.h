#pragma once

#include "app/analytics/AttributionConversionData.h"
#include "content/drops/PriceData.h"
#include "content/library/LibraryMode.h"
#include "content/library/controller/IPlayerLibraryMode.h"
#include "core/juggler/ILateUpdateHandler.h"
#include "core/types/Event.h"
#include "player/BillingData.h"
#include "player/PendingPayment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace purchasing {
class Product;
}

namespace kestrune {

class BankLibItem;
class GameStorageController;
class SyncController;
class UserLevelLibItem;
class LocalData;
struct ResponseUser;
class ServerData;

// Holds the player's two records for the whole run (the server's mirror ServerData and the
// client's own LocalData), publishes their changes, and saves them: the local record goes to
// the server through the sync controller, the mirror to the secure preference "PlayerData" at
// most once per 30 late-update frames. Also answers which game library variant the player uses.
// Main thread only.
class PlayerController : public IPlayerLibraryMode, public vornhald::ILateUpdateHandler {
public:
    static constexpr const char* HackedInitLibverPlayerPrefsKey = "hackedInitLibver";
    static constexpr const char* HackedLibverPlayerPrefsKey = "hackedLibver";
    static constexpr int SaveSkipFrames = 30;

    // Raised when the library mode was switched.
    static vornhald::Event<>& LibraryModeChanged();

    PlayerController(std::shared_ptr<GameStorageController> storage,
                     std::shared_ptr<SyncController> syncController);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    vornhald::Event<const kestrune::ServerData&> OnDataChanged;

    // Stores the record, raises OnDataChanged, then attaches the late-update handler (once)
    // and the attribution listener.
    void Load(std::shared_ptr<kestrune::ServerData> serverData);
    void LoadLocalData(std::shared_ptr<kestrune::LocalData> localData);
    void UpdateFromServer(const ResponseUser& user);
    void UpdateShopPurchaseFromServer(const ResponseUser& user);
    void DispatchDataChanged();
    void Dispose();

    kestrune::ServerData& ServerData() { return *_serverData; }
    const kestrune::ServerData& ServerData() const { return *_serverData; }
    kestrune::LocalData& LocalData() { return *_localData; }
    const kestrune::LocalData& LocalData() const { return *_localData; }
    const std::optional<AttributionConversionData>& AfConversionData() const {
        return _afConversionData;
    }
    bool IsAdmin() const;
    std::int32_t Level() const;
    std::int32_t Xp() const;
    std::int32_t Win() const;
    const std::vector<PriceData>& CurrentSlotPrice() const { return _currentSlotPrice; }

    // Set when the server's drop changed the platform id.
    bool IsPlatformIdRestored = false;

    // ---- Saving ----
    void SaveData();
    void SaveDataImmediate();
    void ForceSaveData();
    void OnLateUpdate() override;

    // ---- Player values ----
    void AddXp(std::int32_t count);
    void SetXp(std::int32_t count);
    void SetLevel(std::int32_t level);
    void AddSlots(std::int32_t count);
    std::int32_t GetSlots() const;
    void SetSlots(std::int32_t slots);
    void AddBets(std::int32_t count);
    std::int32_t GetTotalBets() const;
    void AddWin();
    void SetAge(std::int32_t age);
    void SetMaxCharLevel(std::int32_t charLevel);
    void AddBattleCount();
    void AddModificationCount();
    void SetLastBetEndTime(std::int32_t timestamp);
    void SetSorting(std::int32_t sortingType, bool isDesc);
    void AddTimeHack(std::int32_t value);
    std::int32_t GetTimeHack() const;
    // None when the level library has no row for the level.
    const UserLevelLibItem* GetCurrentLevelLibItem() const;
    void UpdateCurrentSlotPrice(std::vector<PriceData> price);
    void SetAfConversionData(const AttributionConversionData& data);

    // ---- Purchases ----
    // Saves only when the item was added.
    void AddBilling(const BillingData::BillingItem& item);
    void SetPendingPayment(const PendingPayment& payment);
    // Attaches the store's product to the stored pending payment, when there is one; no save.
    void SetPendingProduct(std::shared_ptr<purchasing::Product> product);
    // Saves in any case.
    void ClearPendingPayment(std::int32_t bankId);
    // Only for bank items of type 6: the offer's last take is now (cached server time).
    void ApplySpecialOfferFromPending(const BankLibItem& bankLibItem);

    // ---- Library mode ----
    LibraryMode GetCurrentLibraryMode() const override;
    vornhald::Event<>& LibraryModeChangedEvent() override { return LibraryModeChanged(); }
    std::string GetCurrentLibver() const;
    // Throws std::invalid_argument "invalid library mode" for any other mode.
    void SetLibraryMode(LibraryMode mode, const std::string& libver, std::int32_t abId,
                        const std::string& abTrack, const std::string& abName);
    void SetMainLibraryMode();
    void SetAbLibraryMode(std::int32_t abId, const std::string& abLibver,
                          const std::string& abTrack, const std::string& abName);
    void SetHackLibraryMode(const std::string& hackLibver);

private:
    void RaiseDataChanged();
    void WritePlayerData();

    std::shared_ptr<GameStorageController> _storage;
    std::shared_ptr<SyncController> _syncController;
    std::shared_ptr<kestrune::ServerData> _serverData;
    std::shared_ptr<kestrune::LocalData> _localData;
    bool _needFlushSave = false;
    int _framesSkipped = 0;
    bool _lateUpdateRegistered = false;
    std::optional<AttributionConversionData> _afConversionData;
    std::vector<PriceData> _currentSlotPrice;
    vornhald::Subscription _conversionData;
};

}  // namespace kestrune
