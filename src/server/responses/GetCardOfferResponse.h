#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/OfferItem.h"

namespace kestrune {

// An offers list in the shape of "offer.getCardOffers"; the method answers with a bare array of
// OfferItem and is read so.
struct GetCardOfferResponse {
    std::optional<std::vector<OfferItem>> offer;
};

JSON_FIELDS(GetCardOfferResponse, offer)

}  // namespace kestrune
