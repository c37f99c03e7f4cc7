#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/juggler/IUpdateHandler.h"
#include "platform/di/TypeLists.h"
#include "player/Controller.h"
#include "player/LocalData.h"
#include "player/UpdateRegistration.h"

namespace kestrune {

class ITargetingService;
class ShopLibItem;

// The shop's one timed offer: an item of shop type 10 sold for game currency. The controller
// chooses it (targeting, limits, the day's purchases, the cooldown after the last offer), keeps
// it current across restarts until it is bought, records the purchase and gives the countdown
// to the end of the local day. "Today" is the device's local calendar day of the cached server
// time. A per-frame update handler of the frame-loop hub from Load to Dispose. Main thread only.
class ShopOffersController final : public Controller, public vornhald::IUpdateHandler {
public:
    using Dependencies = di::Deps<kestrune::PlayerController, ITargetingService>;

    // Throws std::invalid_argument without a player controller or targeting service.
    ShopOffersController(std::shared_ptr<kestrune::PlayerController> player,
                         std::shared_ptr<ITargetingService> targetingService);

    // Keeps the record and registers with the frame-loop hub.
    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    // Clear, then leaves the frame-loop hub.
    void Dispose() override;
    void OnUpdate() override { TryUpdateOffer(); }

    // Resumes the stored offer or chooses a new one; nothing while an offer is current.
    void TryUpdateOffer();

    bool IsActive() const { return _currentShopLibItem != nullptr; }
    const std::shared_ptr<ShopLibItem>& CurrentShopLibItem() const { return _currentShopLibItem; }

    // The first entry of that id, or null. The pointer lasts until the list next grows.
    ShopOffersData::OfferInfo* GetOfferInfo(std::int32_t id);
    // Whether the entry was bought today; false for null.
    bool CheckCollected(const ShopOffersData::OfferInfo* info) const;
    bool CheckCollected(std::int32_t id);
    // After a successful "shop.buy" of a type-10 item: records the purchase at `timestamp` and
    // ends the current offer of that id.
    void Take(std::int32_t id, std::int32_t type, std::int32_t timestamp);
    // The timer text and the time to the next local midnight, "hh:mm:ss".
    std::string GetTimeLeft() const;

    // Whether the item is under its purchase and show limits among the entries.
    bool CheckLimits(const ShopLibItem& shopItem) const;
    // Whether the item's cooldown after the last ended offer has passed; false without an item.
    bool CheckTimeouts(const ShopLibItem* shopItem) const;

private:
    void ChooseOffer();
    void Activate(std::int32_t id);
    void Deactivate(std::int32_t id);

    ShopOffersData* _data = nullptr;
    std::shared_ptr<ITargetingService> _targetingService;
    std::shared_ptr<ShopLibItem> _currentShopLibItem;
    UpdateRegistration _updateRegistration;
};

}  // namespace kestrune
