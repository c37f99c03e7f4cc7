#pragma once

#include "app/purchasing/OstrellePendingPayment.h"

#include <optional>

namespace kestrune {

// Keeps the device's platform payment that is not settled yet under the preference
// "ostrelle-pending-payment" (plain JSON).
class OstrelleRepository {
public:
    static constexpr const char* Key = "ostrelle-pending-payment";

    virtual ~OstrelleRepository() = default;

    void SavePendingPayment(const OstrellePendingPayment& payment);
    // True when a record with a payment id is stored; `payment` holds any record that reads.
    bool TryLoadPendingPayment(std::optional<OstrellePendingPayment>& payment) const;
    void DeletePendingPayment();
};

}  // namespace kestrune
