/*
 * Hands one lazily built store to the purchasing binder. Instance records the catalogue and
 * returns the shared module, and Configure then has InstantiateStore build the store from that
 * catalogue, so Instance must be called before Configure.
 */
#include "app/purchasing/OstrelleStoreModule.h"

#include "app/purchasing/OstrelleRepository.h"
#include "app/purchasing/OstrelleStoreFactory.h"
#include "platform/store/IPurchasingBinder.h"

#include <stdexcept>

namespace kestrune {

std::shared_ptr<OstrelleStoreModule>& OstrelleStoreModule::_moduleInstance() {
    static std::shared_ptr<OstrelleStoreModule> instance;
    return instance;
}

std::optional<std::vector<CatalogueEntry>>& OstrelleStoreModule::_products() {
    static std::optional<std::vector<CatalogueEntry>> products;
    return products;
}

std::shared_ptr<OstrelleStoreModule> OstrelleStoreModule::Instance(
    std::vector<CatalogueEntry> products) {
    // Replaces the catalogue on every call, but a store already built keeps the copy it was given:
    // calling with A, configuring, then calling with B still serves A.
    _products() = std::move(products);
    auto& instance = _moduleInstance();
    if (!instance) instance = std::make_shared<OstrelleStoreModule>();
    return instance;
}

void OstrelleStoreModule::Configure(purchasing::IPurchasingBinder& binder) {
    binder.RegisterStore(StoreName, InstantiateStore());
}

std::shared_ptr<purchasing::IStore> OstrelleStoreModule::InstantiateStore() {
    // Returning the existing store first means the catalogue is needed only for the first build.
    if (_storeInstance) return _storeInstance;
    if (!_products()) throw std::logic_error("OstrelleStoreModule-_products is null");
    _storeInstance = OstrelleStoreFactory().Create(*_products(), std::make_shared<OstrelleRepository>());
    return _storeInstance;
}

void OstrelleStoreModule::ResetClassState() {
    _moduleInstance().reset();
    _products().reset();
}

}  // namespace kestrune
