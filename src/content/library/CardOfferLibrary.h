/*
 * Instantiates the item-list base for offer records under the name "cardOffer", with itself as
 * first type argument.
 */
#pragma once

#include "content/library/CardOfferLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The ready-character offers.
class CardOfferLibrary
    : public vornhald::library::BaseItemListLibrary<CardOfferLibrary, CardOfferLibItem> {
public:
    CardOfferLibrary() : BaseItemListLibrary("cardOffer", false) {}
};

}  // namespace kestrune
