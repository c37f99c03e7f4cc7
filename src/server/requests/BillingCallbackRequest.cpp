/*
 * Reports a store purchase by its token, after matching the product against the bank library. Send
 * builds the request, whose constructor does the lookup and attaches the arguments, then passes it
 * to PerformSend with the shared error action and timeout.
 */
#include "server/requests/BillingCallbackRequest.h"

#include "content/library/BankLibrary.h"
#include "server/requests/BillingTestFlag.h"
#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

BillingCallbackRequest::BillingCallbackRequest(const std::string& productStoreId,
                                               const std::string& purchaseToken,
                                               const std::string& packageName, bool subscription,
                                               const std::string& platformId)
    : Request(Api, true, true) {
    BankLibrary* library = BankLibrary::Instance();
    // A missing library and an unknown store id both end as a null item, so the one check below
    // covers both cases.
    const BankLibItem* item =
        library != nullptr ? library->GetItemByStoreId(productStoreId) : nullptr;
    if (item == nullptr) return;
    AddArgument("sku", productStoreId);
    AddArgument("test", RequestArgumentFormat::Bool(BillingTestFlag::IsTest()));
    // The token is the one value added through AddWWWArgument; the other fields use AddArgument.
    AddWWWArgument("purchaseToken", purchaseToken);
    AddArgument("packageName", packageName);
    // The numeric id comes from the item found by store id, so callers never pass it; an item with
    // id 12 is sent as "12".
    AddArgument("bankId", std::to_string(item->id));
    AddArgument("subscription", RequestArgumentFormat::Bool(subscription));
    AddArgument("platformId", platformId);
}

std::shared_ptr<vornhald::server::RequestSendProcess<BillingCallbackResponse>>
BillingCallbackRequest::Send(const std::string& productStoreId, const std::string& purchaseToken,
                             const std::string& packageName, bool subscription,
                             const std::string& platformId, const std::string& signature,
                             const std::string& amazonStoreId) {
    // The casts mark both parameters as deliberately unused, which keeps the compiler from warning
    // about them.
    static_cast<void>(signature);
    static_cast<void>(amazonStoreId);
    auto request = std::make_shared<BillingCallbackRequest>(productStoreId, purchaseToken,
                                                            packageName, subscription, platformId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), true);
}

}  // namespace kestrune
