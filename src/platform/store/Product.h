#pragma once

#include "platform/store/ProductDefinition.h"
#include "platform/store/ProductMetadata.h"

#include <string>

namespace purchasing {

// A product of the service's catalogue with the state of its last transaction. The service
// owns its products and hands them out as shared pointers.
class Product {
public:
    Product(ProductDefinition definition, ProductMetadata metadata, bool availableToPurchase)
        : definition_(std::move(definition)),
          metadata_(std::move(metadata)),
          availableToPurchase_(availableToPurchase) {}

    const ProductDefinition& definition() const { return definition_; }
    const ProductMetadata& metadata() const { return metadata_; }
    bool availableToPurchase() const { return availableToPurchase_; }
    // Empty until the store reported a purchase.
    const std::string& transactionID() const { return transactionID_; }
    const std::string& receipt() const { return receipt_; }
    bool hasReceipt() const { return !receipt_.empty(); }

    // The service records the store's report here.
    void SetTransaction(std::string transactionId, std::string receipt) {
        transactionID_ = std::move(transactionId);
        receipt_ = std::move(receipt);
    }

private:
    ProductDefinition definition_;
    ProductMetadata metadata_;
    bool availableToPurchase_ = false;
    std::string transactionID_;
    std::string receipt_;
};

}  // namespace purchasing
