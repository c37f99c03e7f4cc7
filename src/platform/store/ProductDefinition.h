#pragma once

#include "platform/store/ProductType.h"

#include <string>

namespace purchasing {

// A product as the catalogue declares it: the game's id and the store's own id (the same
// unless the catalogue says otherwise).
struct ProductDefinition {
    ProductDefinition() = default;
    ProductDefinition(std::string id, ProductType type)
        : id(id), storeSpecificId(std::move(id)), type(type) {}
    ProductDefinition(std::string id, std::string storeSpecificId, ProductType type)
        : id(std::move(id)), storeSpecificId(std::move(storeSpecificId)), type(type) {}

    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

}  // namespace purchasing
