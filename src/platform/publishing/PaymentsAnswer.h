#pragma once

#include "platform/json/Fields.h"
#include "platform/publishing/Payment.h"

#include <string_view>
#include <vector>

namespace ostrelle {

// The platform's answer to the payment calls: {"payments": [...]}.
struct PaymentsAnswer {
    std::vector<Payment> payments;

    // Raises json::ParseError or json::TypeError for a body that is no such answer.
    static PaymentsAnswer Read(std::string_view body);
};

JSON_FIELDS(PaymentsAnswer, payments)

}  // namespace ostrelle
