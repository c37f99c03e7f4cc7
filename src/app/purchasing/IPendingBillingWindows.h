#pragma once

#include <functional>

namespace kestrune {

// The window that tells the player a payment is still being processed; the windows manager
// answers it once it has the opener.
class IPendingBillingWindows {
public:
    virtual ~IPendingBillingWindows() = default;

    // Continue calls onContinue, exit calls onExit (either may be empty).
    virtual void ShowPendingBilling(std::function<void()> onExit,
                                    std::function<void()> onContinue) = 0;
};

}  // namespace kestrune
