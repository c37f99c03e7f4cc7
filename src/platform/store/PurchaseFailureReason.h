/*
 * Lists why a purchase can fail; Unknown is what a PurchaseFailureDescription holds until set.
 */
#pragma once

namespace purchasing {

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

}  // namespace purchasing
