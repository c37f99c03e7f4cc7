#pragma once

#include "app/purchasing/CatalogueEntry.h"
#include "platform/store/IPurchasingModule.h"

#include <memory>
#include <optional>
#include <vector>

namespace purchasing {
class IStore;
}

namespace kestrune {

// Plugs the publishing platform's store into the purchasing service under the name "Ostrelle".
// One module for the process, holding the catalogue given last; its store is made once.
class OstrelleStoreModule : public purchasing::IPurchasingModule {
public:
    static constexpr const char* StoreName = "Ostrelle";

    static std::shared_ptr<OstrelleStoreModule> Instance(std::vector<CatalogueEntry> products);

    void Configure(purchasing::IPurchasingBinder& binder) override;
    // Throws std::logic_error "OstrelleStoreModule-_products is null" without a catalogue.
    std::shared_ptr<purchasing::IStore> InstantiateStore();

    // Forgets the module, its store and the catalogue (tests).
    static void ResetClassState();

private:
    static std::shared_ptr<OstrelleStoreModule>& _moduleInstance();
    static std::optional<std::vector<CatalogueEntry>>& _products();

    std::shared_ptr<purchasing::IStore> _storeInstance;
};

}  // namespace kestrune
