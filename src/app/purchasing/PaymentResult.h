#pragma once

#include "app/purchasing/PurchaseResult.h"
#include "server/responses/ResponseDrop.h"

#include <string>
#include <vector>

namespace kestrune {

// The outcome of a purchase for its caller; on success also published on the message broker.
// A failure leaves Purchase at its default.
struct PaymentResult {
    PurchaseResult Purchase;
    // The drops of the billing answer.
    std::vector<ResponseDrop> Drops;
    std::string Token;
};

}  // namespace kestrune
