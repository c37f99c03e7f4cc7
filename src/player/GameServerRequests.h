#pragma once

#include "player/IOfferRequests.h"
#include "player/IShareRequests.h"

namespace kestrune {

// The offers' and the share's server methods, sent through the game's server client
// (GameRequestController::Instance()); nothing is sent while there is none.
class GameServerRequests final : public IOfferRequests, public IShareRequests {
public:
    void GetCardOfferRequest(std::function<void(const std::vector<OfferItem>&)> callback) override;
    void CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                std::function<void(const OfferItem&)> callback) override;
    void QuestWeekShareRequest() override;
    void UserHackDropsRequest(std::int32_t dropId) override;
};

}  // namespace kestrune
