#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/TypeLists.h"
#include "player/Controller.h"
#include "player/LocalData.h"

namespace kestrune {

// When each free gift of the shop was last taken, and whether that was today. "Today" is the
// UTC calendar day of the cached server time, whatever the device's time zone. Main thread
// only.
class FreeOffersController : public Controller {
public:
    using Dependencies = di::Deps<kestrune::PlayerController>;

    explicit FreeOffersController(std::shared_ptr<kestrune::PlayerController> player);

    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // The first entry of that id, or null.
    FreeOffersData::Offer* GetOfferInfo(std::int32_t id);
    // Records a take at `timestamp` (server seconds) and uploads the local record at once.
    void Take(std::int32_t id, std::int32_t timestamp);
    // Whether the gift was taken today; false for null.
    bool CheckCollected(const FreeOffersData::Offer* info) const;
    bool CheckCollected(std::int32_t id);

private:
    FreeOffersData* _data = nullptr;
};

}  // namespace kestrune
