/*
 * Declares the card offer request, answered with a list of offers.
 */
#pragma once

#include <memory>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/OfferItem.h"

namespace kestrune {

// "offer.getCardOffers".
class GetCardOfferRequest : public vornhald::server::Request<std::vector<OfferItem>> {
public:
    // Plural, unlike the class name, so a search by class name misses it.
    static constexpr const char* method = "offer.getCardOffers";

    static std::shared_ptr<vornhald::server::RequestSendProcess<std::vector<OfferItem>>> Send();

    GetCardOfferRequest();
};

}  // namespace kestrune
