/*
 * Unwraps a receipt in two parses, since "Payload" is a string that itself holds JSON; any
 * exception on the way is caught and logged.
 */
#include "app/purchasing/GooglePurchaseData.h"

#include "core/logging/Debug.h"
#include "platform/json/Value.h"

#include <exception>

namespace kestrune {

GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
    try {
        const json::Value outer = json::Parse(receipt);
        const json::Value payload = json::Parse(outer.at("Payload").get<std::string>());
        // Both fields are read into locals first, so a missing "signature" cannot leave
        // inAppPurchaseData filled alone.
        std::string data = payload.at("json").get<std::string>();
        std::string signature = payload.at("signature").get<std::string>();
        inAppPurchaseData = std::move(data);
        inAppDataSignature = std::move(signature);
    } catch (const std::exception&) {
        vornhald::debugging::Debug::LogError("Could not parse receipt: " + receipt);
    }
}

}  // namespace kestrune
