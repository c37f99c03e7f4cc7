#pragma once

#include "platform/store/ProductDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace purchasing {

class IStoreCallback;

// A store plugged into the service by a purchasing module. The service keeps the callback
// alive as long as it lives; a store holds it weakly.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(std::weak_ptr<IStoreCallback> callback) = 0;
    virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const ProductDefinition& product,
                                   const std::string& transactionId) = 0;
};

}  // namespace purchasing
