/*
 * Builds one "payments" record from a bank item, the store product and the purchase token. The
 * product supplies only the transaction id; prices and ids come from the bank item.
 */
#include "app/analytics/PaymentEvent.h"

#include "content/library/BankLibItem.h"
#include "platform/store/Product.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace kestrune {
namespace {

// The float's own shortest text read as a double, then two decimals, halves to even.
double Cents(float value) {
    // Going through text drops the float's binary tail: 4.99f widened directly is about
    // 4.98999977, while its text "4.99" reads back as 4.99. With the default rounding mode 0.125
    // becomes 0.12 and 0.375 becomes 0.38.
    const double exact = std::stod(fmt::format("{}", value));
    return std::nearbyint(exact * 100.0) / 100.0;
}

}  // namespace

PaymentEvent::PaymentEvent(PaymantPlace place, const std::shared_ptr<purchasing::Product>& product,
                           const BankLibItem& bankItem, const std::string& purchaseToken,
                           const std::string& subtype, const PlayerController* playerController,
                           const SettingsController* settingsController)
    : AnalyticsEvent(playerController, settingsController) {
    Set("table", "payments");
    Set("type", "meta");
    Set("place", Lower(place));
    Set("subtype", subtype);
    Set("bank_id", bankItem.id);
    Set("bank_id_type", bankItem.type);
    Set("net", Cents(bankItem.price));
    SetFloat("gross", bankItem.usdPrice);
    Set("product_id", bankItem.identificator);
    // Without a product the record is still built, with an empty transaction id.
    Set("transaction_id", TryGetOrderId(product));
    Set("purchase_token", purchaseToken);
    Set("purchase_id", 0);
}

std::string PaymentEvent::TryGetOrderId(const std::shared_ptr<purchasing::Product>& product) {
    return product ? product->transactionID() : std::string();
}

}  // namespace kestrune
