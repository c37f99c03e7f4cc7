#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BillingCompleteResponse.h"

namespace kestrune {

// "billing.complete": confirms a store purchase of a bank item; "skuid" is the item's store
// identifier, empty for a bank id the library does not know.
class BillingCompleteRequest : public vornhald::server::Request<BillingCompleteResponse> {
public:
    static constexpr const char* _method = "billing.complete";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BillingCompleteResponse>> Send(
        std::int32_t bankId, const std::string& platformId, const std::string& transactionId);

    BillingCompleteRequest(std::int32_t bankId, const std::string& platformId,
                           const std::string& transactionId);
};

}  // namespace kestrune
