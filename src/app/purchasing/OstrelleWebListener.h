#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Script.h"

#include <string>

namespace kestrune {

// The scene's receiver of the platform page's payment messages.
class OstrelleWebListener : public engine::Script {
public:
    vornhald::Event<const std::string&> PurchaseReceived;

    // Raises PurchaseReceived when it has listeners.
    void OnPurchaseReceived(const std::string& paymentId);
};

}  // namespace kestrune
