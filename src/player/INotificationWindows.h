#pragma once

#include <memory>
#include <string>

namespace kestrune {

class RateUsController;
struct ResponseEvent;

// The windows a notification banner's tap opens, until the windows manager has their openers.
class INotificationWindows {
public:
    virtual ~INotificationWindows() = default;

    // The bet or battle result of the event; `openFrom` names the opener for analytics.
    virtual void ShowBetResult(const ResponseEvent& e, const std::string& openFrom) = 0;
    virtual void ShowProfile(std::shared_ptr<RateUsController> rateUsController) = 0;
};

}  // namespace kestrune
