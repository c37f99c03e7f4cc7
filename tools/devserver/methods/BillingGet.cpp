#include "methods/Methods.h"

#include "PlatformStore.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's credited store payments from "timestamp" (seconds) on: the platform's payment
// id, the price in platform gold (currency 1) and the bank item.
json::Value BillingGet(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto since = ParseInt(context.RequireArg("timestamp"), "timestamp");
    json::Value transactions = json::Value::array();
    for (const auto& credit : PlatformStore(context.store.Db()).Credits(player.userId, since * 1000))
        transactions.push_back({{"transaction_id", credit.paymentId},
                                {"currency", 1},
                                {"amount", credit.amount},
                                {"bank_id", credit.bankId}});
    return {{"transactions", transactions}};
}

}  // namespace kestrune::devserver::methods
