/*
 * Fills a billing request from a store product and the shared constant token; a null product
 * leaves the product id at its default.
 */
#include "app/purchasing/BillingCallbackFactory.h"

#include "platform/store/Product.h"

namespace kestrune {

BillingData::BillingCallbackData BillingCallbackFactory::CreateRequestData(
    const std::shared_ptr<purchasing::Product>& product) const {
    BillingData::BillingCallbackData data;
    if (product) data.productStoreSpecificId = product->definition().storeSpecificId;
    data.purchaseToken = PurchaseToken;
    return data;
}

}  // namespace kestrune
