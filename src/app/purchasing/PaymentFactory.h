#pragma once

#include "app/purchasing/CatalogueEntry.h"

#include <string>

namespace kestrune {

class BankLibItem;

// The store's catalogue entries and purchase payloads of bank items.
class PaymentFactory {
public:
    // Id = the store identifier, consumable; the price shown as the platform's gold coin.
    CatalogueEntry CreateProduct(const BankLibItem& bankItem) const;
    // The JSON of the payload: the player's platform id, the item's picture, and the billing
    // callback and finish page of the configured game server.
    std::string CreatePayload(const std::string& userId, const BankLibItem& bankItem,
                              const std::string& libver) const;
};

}  // namespace kestrune
