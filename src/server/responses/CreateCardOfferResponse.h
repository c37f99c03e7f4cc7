#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/OfferItem.h"

namespace kestrune {

// An offers list in the shape of "offer.createCardOffer"; the method answers with one OfferItem
// and is read so.
struct CreateCardOfferResponse {
    std::optional<std::vector<OfferItem>> offer;
};

JSON_FIELDS(CreateCardOfferResponse, offer)

}  // namespace kestrune
