#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/juggler/IUpdateHandler.h"
#include "platform/di/TypeLists.h"
#include "player/Controller.h"
#include "player/LocalData.h"
#include "player/UpdateRegistration.h"
#include "server/responses/OfferItem.h"

namespace kestrune {

class BankLibItem;
class CardOfferLibItem;
class IOfferRequests;
class IOfferWindows;
class ITargetingService;

// The personal ready-character offer (bank type 9): one card that the server reserves for the
// player, sold in the shop for a limited time. The controller chooses an offer (targeting,
// limits, cooldown), fetches its card, runs it until its time is up or it is bought, keeps the
// ended offers as history and waits for the cooldown before it chooses again. The running offer
// survives restarts in the local record and is resumed with its own start time.
//
// Every stamp and the time left are on the offer clock: the cached server time without the
// administrator's time shift, minus the local record's TimeHack. A per-frame update handler of
// the frame-loop hub from Load to Dispose. Main thread only.
class ReadyCharOffersController final : public Controller, public vornhald::IUpdateHandler {
public:
    using Dependencies =
        di::Deps<kestrune::PlayerController, ITargetingService, IOfferRequests, IOfferWindows>;

    // "offer.createCardOffer" answers without a valid offer are retried this often at most in a
    // session; then no offer is sought until the next session.
    static constexpr int MaxCreateAttempts = 10;

    // Throws std::invalid_argument without a player controller, targeting service or requests.
    // `windows` may be null: the card preview then opens nothing.
    ReadyCharOffersController(std::shared_ptr<kestrune::PlayerController> player,
                              std::shared_ptr<ITargetingService> targetingService,
                              std::shared_ptr<IOfferRequests> requests,
                              std::shared_ptr<IOfferWindows> windows);

    // Keeps the record and registers with the frame-loop hub.
    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    // Clear, then leaves the frame-loop hub.
    void Dispose() override;
    // TryUpdateOffer, then the end of an offer whose time is up.
    void OnUpdate() override;

    // Resumes the stored offer or chooses a new one and fetches its card; nothing while an offer
    // runs or a card is on its way.
    void TryUpdateOffer();

    // The bank item and its card are both known.
    bool IsActive() const;
    const std::shared_ptr<BankLibItem>& CurrentBankLibItem() const { return _currentBankLibItem; }
    const std::optional<OfferItem>& CurrentOfferItem() const { return _currentOfferItem; }
    // Seconds left of the running offer on the offer clock (may be negative); 0 without one.
    std::int32_t GetTimeLeft() const;
    // The preview of the offered card with its base picture.
    void ShowCharInfoWindow();
    // After a successful store purchase of the offer's bank item: records it and ends the offer.
    // Nothing (but a warning) without a running offer of that id.
    void Take(std::int32_t id, std::int32_t timestamp);

    // Whether the item is still under its purchase and show limits among the ended offers.
    bool CheckLimits(const BankLibItem& bankItem) const;
    // Whether the cooldown after the last ended offer has passed; false without an item.
    bool CheckTimeouts(const BankLibItem* bankItem) const;
    // The offer clock, in seconds.
    std::int32_t OfferClock() const;

private:
    void ChooseOffer();
    void FetchOfferItem();
    void CreateOfferItem(int attempt);
    bool IsValidOfferItem(const OfferItem& item) const;
    void OfferItemArrived(const OfferItem& item);
    void Activate(std::int32_t id);
    void TryDeactivate();
    void Deactivate(std::int32_t id);
    // Ends a stored offer that cannot run again (its bank or card-offer item left the library).
    void EndStoredOffer();

    ReadyCharOffersData* _data = nullptr;
    std::shared_ptr<ITargetingService> _targetingService;
    std::shared_ptr<IOfferRequests> _requests;
    std::shared_ptr<IOfferWindows> _windows;
    std::shared_ptr<BankLibItem> _currentBankLibItem;
    std::optional<OfferItem> _currentOfferItem;
    std::shared_ptr<CardOfferLibItem> _currentCardOfferBankItem;
    bool _isWaitingOfferItem = false;
    UpdateRegistration _updateRegistration;
    // Answers that arrive after the controller is gone stop there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrune
