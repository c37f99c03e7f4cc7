/*
 * Builds the store with make_shared, which its weak_from_this calls rely on, and gives it its own
 * copy of the catalogue.
 */
#include "app/purchasing/OstrelleStoreFactory.h"

#include "app/purchasing/OstrelleAndroidStore.h"

namespace kestrune {

std::shared_ptr<purchasing::IStore> OstrelleStoreFactory::Create(
    const std::vector<CatalogueEntry>& products, std::shared_ptr<OstrelleRepository> repository) {
    return std::make_shared<OstrelleAndroidStore>(products, std::move(repository));
}

}  // namespace kestrune
