#pragma once

#include <string>

namespace kestrune {

// A store receipt read for its purchase data: the receipt's "Payload" is JSON again, whose
// "json" and "signature" are kept. A receipt that does not read is logged and leaves both
// empty.
class GooglePurchaseData {
public:
    explicit GooglePurchaseData(const std::string& receipt);

    std::string inAppPurchaseData;
    std::string inAppDataSignature;
};

}  // namespace kestrune
