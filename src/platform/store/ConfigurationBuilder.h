#pragma once

#include "platform/store/ProductDefinition.h"
#include "platform/store/ProductType.h"

#include <memory>
#include <string>
#include <vector>

namespace purchasing {

class IPurchasingModule;

// The catalogue and the module that the service is initialised with.
class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(std::shared_ptr<IPurchasingModule> module);

    // Adds a product whose store-specific id is its id.
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type);

    const std::shared_ptr<IPurchasingModule>& module() const { return module_; }
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::shared_ptr<IPurchasingModule> module_;
    std::vector<ProductDefinition> products_;
};

}  // namespace purchasing
