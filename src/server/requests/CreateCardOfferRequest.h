/*
 * Declares the card offer request, whose arguments are both numeric ids.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/OfferItem.h"

namespace kestrune {

// "offer.createCardOffer".
class CreateCardOfferRequest : public vornhald::server::Request<OfferItem> {
public:
    static constexpr const char* method = "offer.createCardOffer";

    // The response type is OfferItem itself, so the reply is an offer with no request-specific
    // wrapper class.
    static std::shared_ptr<vornhald::server::RequestSendProcess<OfferItem>> Send(
        std::int32_t offerId, std::int32_t charId);

    CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId);
};

}  // namespace kestrune
