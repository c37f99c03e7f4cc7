#pragma once

#include <cstdint>

#include "platform/json/Fields.h"
#include "server/responses/ReservedCardId.h"

namespace kestrune {

// A ready-character offer: the whole answer of "offer.createCardOffer", and one element of the
// array that "offer.getCardOffers" answers with.
struct OfferItem {
    // Card-offer library record id; 0 means no offer, whatever the stamp.
    std::int32_t libId = 0;
    // Server seconds (without the administrator's time shift) at which the offer ends.
    std::int32_t completeStamp = 0;
    ReservedCardId card;

    bool IsOffer() const { return libId != 0; }
};

JSON_FIELDS(OfferItem, libId, completeStamp, card)

}  // namespace kestrune
