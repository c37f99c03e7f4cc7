/*
 * Confirms a store purchase of a bank item, adding the store identifier that it finds in the bank
 * library itself. Callers give just the bank id, the platform and the transaction, and Send passes
 * the finished request to PerformSend.
 */
#include "server/requests/BillingCompleteRequest.h"

#include "content/library/BankLibrary.h"
#include "server/requests/BillingTestFlag.h"
#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

namespace {

// A missing library and an unknown bank id both give an empty string, so the constructor needs no
// check of its own.
std::string StoreIdentifier(std::int32_t bankId) {
    BankLibrary* library = BankLibrary::Instance();
    const BankLibItem* item = library != nullptr ? library->GetItem(bankId) : nullptr;
    return item != nullptr ? item->identificator : std::string();
}

}  // namespace

BillingCompleteRequest::BillingCompleteRequest(std::int32_t bankId, const std::string& platformId,
                                               const std::string& transactionId)
    : Request(_method, false, true) {
    AddArgument("bankId", std::to_string(bankId));
    AddArgument("platformId", platformId);
    AddArgument("transactionId", transactionId);
    // A failed lookup affects this value alone: the other four arguments are still added, unlike
    // in BillingCallbackRequest, which adds none.
    AddArgument("skuid", StoreIdentifier(bankId));
    AddArgument("test", RequestArgumentFormat::Bool(BillingTestFlag::IsTest()));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BillingCompleteResponse>>
BillingCompleteRequest::Send(std::int32_t bankId, const std::string& platformId,
                             const std::string& transactionId) {
    auto request = std::make_shared<BillingCompleteRequest>(bankId, platformId, transactionId);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), true);
}

}  // namespace kestrune
