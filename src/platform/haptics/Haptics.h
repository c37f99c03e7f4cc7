#pragma once

#include <cstdint>
#include <vector>

namespace haptics {

// The preset patterns the game plays.
enum class HapticTypes : std::int32_t {
    // A light tick: every button click.
    Selection = 0,
    // A short soft knock: chests, reward reveals and destroy tiles.
    LightImpact = 1,
    // A short rising pattern: a reveal that succeeded.
    Success = 2,
};

// Stand-in for the haptics library: a class-wide switch and preset patterns. The device has no
// motor here; what is played is recorded instead, so tests and the debug overlay can look. The
// switch follows the player's vibration setting; while it is off nothing plays (nor is
// recorded). Main thread only.
class Haptics {
public:
    // Plays the preset when the switch is on.
    static void Haptic(HapticTypes type);

    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    // Every preset played since the start (or the last Reset), in order.
    static const std::vector<HapticTypes>& Played();

    // The switch on and nothing played, as at the start of the process.
    static void Reset();
};

}  // namespace haptics
