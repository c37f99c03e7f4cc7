#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// The answer of "billing.get": the player's store transactions.
struct BillingGetResponse {
    struct Transaction {
        std::string transaction_id;
        std::int32_t currency = 0;
        std::int32_t amount = 0;
        // Bank library record id.
        std::int32_t bank_id = 0;
    };

    std::optional<std::vector<Transaction>> transactions;
};

JSON_FIELDS(BillingGetResponse::Transaction, transaction_id, currency, amount, bank_id)
JSON_FIELDS(BillingGetResponse, transactions)

}  // namespace kestrune
