#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BillingCallbackResponse.h"

namespace kestrune {

// "billing.callback": reports a store purchase by its purchase token. It carries its arguments
// only for a product that the bank library sells; the purchase signature and the Amazon store
// id are not sent.
class BillingCallbackRequest : public vornhald::server::Request<BillingCallbackResponse> {
public:
    static constexpr const char* Api = "billing.callback";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BillingCallbackResponse>> Send(
        const std::string& productStoreId, const std::string& purchaseToken,
        const std::string& packageName, bool subscription, const std::string& platformId,
        const std::string& signature, const std::string& amazonStoreId);

    BillingCallbackRequest(const std::string& productStoreId, const std::string& purchaseToken,
                           const std::string& packageName, bool subscription,
                           const std::string& platformId);
};

}  // namespace kestrune
