/*
 * Declares the billing query that takes a timestamp and yields a BillingGetResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BillingGetResponse.h"

namespace kestrune {

// "billing.get".
class BillingGetRequest : public vornhald::server::Request<BillingGetResponse> {
public:
    static constexpr const char* method = "billing.get";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BillingGetResponse>> Send(
        std::uint32_t timestamp);

    // Public because Send builds the object through std::make_shared, which needs an accessible
    // constructor.
    explicit BillingGetRequest(std::uint32_t timestamp);
};

}  // namespace kestrune
