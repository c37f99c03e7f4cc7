/*
 * Hands a payment id on to PurchaseReceived when something is subscribed.
 */
#include "app/purchasing/OstrelleWebListener.h"

namespace kestrune {

void OstrelleWebListener::OnPurchaseReceived(const std::string& paymentId) {
    if (PurchaseReceived.HasSubscribers()) PurchaseReceived.Raise(paymentId);
}

}  // namespace kestrune
