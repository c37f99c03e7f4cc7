#pragma once

namespace vornhald::utils {

// The one connectivity question of the game: the device's connectivity check, unless the debug
// overlay simulates a lost connection.
class InternetChecker {
public:
    // True when the connectivity check runs, reports the internet as available, and the debug
    // switch is on. Never fails: no connectivity check counts as no connection.
    static bool IsConnectionAvailable();
    static void ToggleDebugInternetConnection();
    // Forgets the debug switch for the whole process: back on.
    static void Reset();

private:
    static inline bool DebugInternetIsOn = true;
};

}  // namespace vornhald::utils
