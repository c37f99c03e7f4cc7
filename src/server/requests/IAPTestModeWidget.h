#pragma once

namespace kestrune {

// The store test mode switch of the debug overlay: on for administrators after "authorize" and
// switchable in the overlay; while on, billing requests say "test" and purchases run in the
// store's test mode.
class IAPTestModeWidget {
public:
    static bool IsEnabled() { return _isEnabled; }
    static void SetIsEnabled(bool value) { _isEnabled = value; }

private:
    static inline bool _isEnabled = false;
};

}  // namespace kestrune
