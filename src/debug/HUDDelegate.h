#pragma once

#include <functional>

namespace kestrune::debugging {

// The debug overlay's entry as the game's server client uses it: Show activates the overlay
// when it is inactive. Until the overlay's scene component exists, the overlay that is present
// installs its activation; without one Show only remembers that the overlay was asked for.
class HUDDelegate {
public:
    static void Show();
    static bool WasShown() { return _shown; }
    static void SetShowAction(std::function<void()> action);
    // Forgets the action and the mark (tests).
    static void Reset();

private:
    static inline bool _shown = false;
    static inline std::function<void()> _showAction;
};

}  // namespace kestrune::debugging
