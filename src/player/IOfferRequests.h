#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/responses/OfferItem.h"

namespace kestrune {

// The server methods of the ready-character offer. As with the game's request wrappers, a
// callback runs on success only: a failed request never calls back.
class IOfferRequests {
public:
    virtual ~IOfferRequests() = default;

    // "offer.getCardOffers": the offers the server holds for the player.
    virtual void GetCardOfferRequest(
        std::function<void(const std::vector<OfferItem>&)> callback) = 0;
    // "offer.createCardOffer": reserves character `charId` of card-offer item `offerId`.
    virtual void CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                        std::function<void(const OfferItem&)> callback) = 0;
};

}  // namespace kestrune
