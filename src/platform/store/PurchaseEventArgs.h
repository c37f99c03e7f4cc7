/*
 * Carries a purchased product to the listener's ProcessPurchase, sharing ownership of it.
 */
#pragma once

#include <memory>

namespace purchasing {

class Product;

struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

}  // namespace purchasing
