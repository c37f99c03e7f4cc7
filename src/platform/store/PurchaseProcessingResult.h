#pragma once

namespace purchasing {

// What the listener did with a purchase: Complete finishes the transaction at once, Pending
// keeps it until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

}  // namespace purchasing
