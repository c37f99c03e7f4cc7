#pragma once

#include <memory>
#include <string>
#include <vector>

namespace purchasing {

class Product;

// What the service offers once initialised.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual const std::vector<std::shared_ptr<Product>>& products() const = 0;
    // By the product's store-specific id (or its id); null when unknown.
    virtual std::shared_ptr<Product> WithStoreSpecificID(const std::string& id) const = 0;
    virtual std::shared_ptr<Product> WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    virtual void InitiatePurchase(const std::shared_ptr<Product>& product,
                                  const std::string& payload) = 0;
    // Finishes a transaction that the listener left pending.
    virtual void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) = 0;
};

}  // namespace purchasing
