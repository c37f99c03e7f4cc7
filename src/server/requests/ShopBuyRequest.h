/*
 * Declares the purchase request, which pairs a shop id with a count and is answered by
 * ShopBuyResponse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/ShopBuyResponse.h"

namespace kestrune {

// "shop.buy".
class ShopBuyRequest : public vornhald::server::Request<ShopBuyResponse> {
public:
    static constexpr const char* method = "shop.buy";

    // The purchase outcome comes through the returned process, not from this call.
    static std::shared_ptr<vornhald::server::RequestSendProcess<ShopBuyResponse>> Send(
        std::int32_t shopId, std::int32_t count);

    ShopBuyRequest(std::int32_t shopId, std::int32_t count);
};

}  // namespace kestrune
