#pragma once

#include "debug/nodes/ToggleCheatWidget.h"

namespace kestrune::debugging {

// Switches the store test mode: while on, billing requests say "test" and purchases run in the
// store's test mode. Green while on.
class IAPTestModeWidget : public ToggleCheatWidget {
public:
    // The process-wide switch the billing requests read.
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

protected:
    bool IsOn() const override { return IsEnabled(); }
    void Toggle() override { SetIsEnabled(!IsEnabled()); }
};

}  // namespace kestrune::debugging
