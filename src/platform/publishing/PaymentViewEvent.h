#pragma once

#include <string>

namespace ostrelle {

// What the payment view reports when it closes.
struct PaymentViewEvent {
    enum class Kind { Succeeded = 1, Failed = 2, Cancelled = 3 };

    Kind kind = Kind::Failed;
    std::string paymentId;
};

}  // namespace ostrelle
