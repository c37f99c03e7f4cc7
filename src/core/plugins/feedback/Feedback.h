#pragma once

#include <string>

namespace vornhald::plugins {

// The support desk as this build offers it: a mail to support with the player's and the
// device's facts in the body.
class Feedback {
public:
    struct SupportData {
        std::string ProjectName;
        std::string MailAddress;
        std::string MailSubject;
        std::string PlayerLocale;
        std::string PlayerId;
        std::string ExternalPlatformName;
        std::string GameVersion;
    };

    // Opens the device's mail app with the address, subject and body filled in. The body starts
    // with `mailBodyPrefix` (the player's own words), then the support facts.
    static void OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix);
};

}  // namespace vornhald::plugins
