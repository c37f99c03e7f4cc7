#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/TypeLists.h"
#include "player/Controller.h"
#include "player/LocalData.h"

namespace kestrune {

class BankLibItem;
class ITargetingService;

// The player's record of the shop's real-money special offers (bank type 6) and style offers
// (bank type 8): which item each entry offers, when it was bought, and whether an item reached
// its purchase or show limit. "Today" is the device's local calendar day of the cached server
// time. Main thread only.
class BankOffersController : public Controller {
public:
    using Dependencies = di::Deps<kestrune::PlayerController, ITargetingService>;

    BankOffersController(std::shared_ptr<kestrune::PlayerController> player,
                         std::shared_ptr<ITargetingService> targetingService);

    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // Once per session: every entry not refreshed today gets a random item of its type whose
    // targeting passes (no item: id and stamps 0), with the purchase stamp cleared.
    void TryUpdateOffer();

    // The first entry of that id, or null.
    BankOffersData::Offer* GetOfferInfo(std::int32_t id);
    // Records a purchase at `timestamp` (server seconds) and uploads the local record at once.
    // An entry keeps the type it was first recorded with.
    void Take(std::int32_t id, std::int32_t type, std::int32_t timestamp);
    // Whether the entry was bought today; false for null.
    bool CheckCollected(const BankOffersData::Offer* info) const;
    bool CheckCollected(std::int32_t id);
    // Whether the item may still be shown: under its purchase limit and its show limit (0 or
    // less: no limit).
    bool CheckLimits(const BankLibItem& bankItem) const;

private:
    BankOffersData* _data = nullptr;
    std::shared_ptr<ITargetingService> _targetingService;
};

}  // namespace kestrune
