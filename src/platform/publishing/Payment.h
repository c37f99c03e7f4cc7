#pragma once

#include "platform/json/Fields.h"
#include "platform/publishing/PaymentItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrelle {

// A payment on the platform. The platform gives it its id and status; the game fills in the
// rest when it posts one.
struct Payment {
    // Status values the platform sends.
    static constexpr std::int32_t kCreated = 1;
    static constexpr std::int32_t kPaid = 2;
    static constexpr std::int32_t kCancelled = 3;
    static constexpr std::int32_t kFailed = 4;

    std::string paymentId;
    std::optional<std::int32_t> status;
    std::string callbackUrl;
    std::string finishPageUrl;
    std::string message;
    std::vector<PaymentItem> paymentItems;
};

JSON_FIELDS(Payment, paymentId, status, callbackUrl, finishPageUrl, message, paymentItems)

}  // namespace ostrelle
