#pragma once

#include <memory>
#include <string>

namespace purchasing {
class Product;
}

namespace kestrune {

// A store product that may be missing.
class SafetyProduct {
public:
    explicit SafetyProduct(std::shared_ptr<purchasing::Product> product)
        : _product(std::move(product)) {}

    // "unavailable" without a product.
    std::string LocalizedPriceString() const;
    // 0 without a product.
    double LocalizedPrice() const;

private:
    std::shared_ptr<purchasing::Product> _product;
};

}  // namespace kestrune
