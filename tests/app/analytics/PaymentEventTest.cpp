/*
 * Builds one payment event from a bank item and a store product, then compares the resulting
 * context both by value and by the order of its last keys.
 */
#include "app/analytics/PaymentEvent.h"

#include "content/library/BankLibItem.h"
#include "platform/store/Product.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

using PaymentEventTest = testsupport::EngineTest;

TEST_F(PaymentEventTest, LogsTheBankItemAndTheTransaction) {
    BankLibItem item;
    item.id = 3;
    item.type = 6;
    // 4.125 is exact in binary, so it is a true tie between 4.12 and 4.13; the even digit wins.
    // The 1.1f below is not exact, yet must come out as a clean 1.1.
    item.price = 4.125f;
    item.usdPrice = 1.1f;
    item.identificator = "ravelmoor.bank.3";
    // The definition's id carries a "17#" prefix, while the product_id expected below is the bare
    // identifier of the bank item.
    auto product = std::make_shared<purchasing::Product>(
        purchasing::ProductDefinition("17#ravelmoor.bank.3", purchasing::ProductType::Consumable),
        purchasing::ProductMetadata{}, true);
    product->SetTransaction("p-9", "");
    const PaymentEvent event(PaymantPlace::SaveBurningCardOffer, product, item,
                             "JITJU_HEGAPGYM_XI", "", nullptr, nullptr);
    const auto& context = event.Context();
    EXPECT_EQ(context["table"], "payments");
    EXPECT_EQ(context["type"], "meta");
    EXPECT_EQ(context["place"], "saveburningcardoffer");
    EXPECT_EQ(context["subtype"], "");
    EXPECT_EQ(context["bank_id"], 3);
    EXPECT_EQ(context["bank_id_type"], 6);
    EXPECT_EQ(context["net"], 4.12) << "two decimals, halves to even";
    EXPECT_EQ(context["gross"], 1.1);
    EXPECT_EQ(context["product_id"], "ravelmoor.bank.3");
    EXPECT_EQ(context["transaction_id"], "p-9");
    EXPECT_EQ(context["purchase_token"], "JITJU_HEGAPGYM_XI");
    EXPECT_EQ(context["purchase_id"], 0);
    // A missing product gives an empty order id instead of a failure.
    EXPECT_EQ(PaymentEvent::TryGetOrderId(nullptr), "");
    // The event's own keys come last, in this order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : context.items()) keys.push_back(key);
    // Other keys, "table" among them, stand before these, so only the last eleven are compared.
    // Going back eleven places needs at least that many keys.
    const std::vector<std::string> own(keys.end() - 11, keys.end());
    EXPECT_EQ(own, (std::vector<std::string>{"type", "place", "subtype", "bank_id", "bank_id_type",
                                             "net", "gross", "product_id", "transaction_id",
                                             "purchase_token", "purchase_id"}));
}

}  // namespace
}  // namespace kestrune
