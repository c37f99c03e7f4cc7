#include "platform/store/ConfigurationBuilder.h"

#include <stdexcept>

namespace purchasing {

ConfigurationBuilder ConfigurationBuilder::Instance(std::shared_ptr<IPurchasingModule> module) {
    if (!module) throw std::invalid_argument("ConfigurationBuilder needs a purchasing module");
    ConfigurationBuilder builder;
    builder.module_ = std::move(module);
    return builder;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
    products_.emplace_back(id, type);
    return *this;
}

}  // namespace purchasing
