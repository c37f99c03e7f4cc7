/*
 * Declares a stateless maker of the platform's store that returns it as IStore, so callers need
 * not include the concrete class.
 */
#pragma once

#include "app/purchasing/CatalogueEntry.h"

#include <memory>
#include <vector>

namespace purchasing {
class IStore;
}

namespace kestrune {

class OstrelleRepository;

class OstrelleStoreFactory {
public:
    std::shared_ptr<purchasing::IStore> Create(const std::vector<CatalogueEntry>& products,
                                               std::shared_ptr<OstrelleRepository> repository);
};

}  // namespace kestrune
