/*
 * Passes the catalogue on to the store module's Instance and returns the result under the
 * interface type.
 */
#include "app/purchasing/PurchasingModuleFactory.h"

#include "app/purchasing/OstrelleStoreModule.h"

namespace kestrune {

std::shared_ptr<purchasing::IPurchasingModule> PurchasingModuleFactory::Create(
    const std::vector<CatalogueEntry>& products) {
    return OstrelleStoreModule::Instance(products);
}

}  // namespace kestrune
