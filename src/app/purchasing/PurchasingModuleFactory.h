#pragma once

#include "app/purchasing/CatalogueEntry.h"

#include <memory>
#include <vector>

namespace purchasing {
class IPurchasingModule;
}

namespace kestrune {

// Gives the purchase manager the module of the platform's store.
class PurchasingModuleFactory {
public:
    virtual ~PurchasingModuleFactory() = default;

    virtual std::shared_ptr<purchasing::IPurchasingModule> Create(
        const std::vector<CatalogueEntry>& products);
};

}  // namespace kestrune
