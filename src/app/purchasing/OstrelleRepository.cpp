/*
 * Stores one pending payment as JSON under a single preference key, so saving a second payment
 * replaces the first.
 */
#include "app/purchasing/OstrelleRepository.h"

#include "core/logging/Debug.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/json/FieldSerializer.h"

#include <exception>

namespace kestrune {

void OstrelleRepository::SavePendingPayment(const OstrellePendingPayment& payment) {
    engine::PlayerPrefs::SetString(Key, ::json::ToJson(payment));
    engine::PlayerPrefs::Save();
}

bool OstrelleRepository::TryLoadPendingPayment(
    std::optional<OstrellePendingPayment>& payment) const {
    // Cleared first, so a missing or unreadable record cannot leave the caller's earlier value
    // behind.
    payment.reset();
    const std::string text = engine::PlayerPrefs::GetString(Key, "");
    if (text.empty()) return false;
    try {
        payment = ::json::FromJson<OstrellePendingPayment>(text);
    } catch (const std::exception& error) {
        vornhald::debugging::Debug::LogError(std::string("OstrelleRepository-") + error.what());
        return false;
    }
    // A record that reads but has an empty PaymentId gives false, although payment stays filled.
    return !payment->PaymentId.empty();
}

void OstrelleRepository::DeletePendingPayment() {
    engine::PlayerPrefs::DeleteKey(Key);
    engine::PlayerPrefs::Save();
}

}  // namespace kestrune
