#pragma once

#include "platform/json/Fields.h"

#include <string>

namespace kestrune {

// A payment created on the platform and not settled yet, remembered on the device.
struct OstrellePendingPayment {
    std::string UserId;
    std::string StoreId;
    std::string PaymentId;

    bool operator==(const OstrellePendingPayment&) const = default;
};

JSON_FIELDS(OstrellePendingPayment, UserId, StoreId, PaymentId)

}  // namespace kestrune
