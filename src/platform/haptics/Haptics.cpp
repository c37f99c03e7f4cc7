/*
 * Keeps the switch and the list of presets in one process-wide state, which every call reaches
 * through the same accessor.
 */
#include "platform/haptics/Haptics.h"

namespace haptics {
namespace {

struct State {
    bool enabled = true;
    std::vector<HapticTypes> played;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Haptics::Haptic(HapticTypes type) {
    State& state = TheState();
    if (!state.enabled) return;
    state.played.push_back(type);
}

bool Haptics::HapticsEnabled() { return TheState().enabled; }

void Haptics::SetHapticsEnabled(bool enabled) { TheState().enabled = enabled; }

const std::vector<HapticTypes>& Haptics::Played() { return TheState().played; }

// Assigns into the same object, so a reference from Played stays valid and then shows an empty
// list.
void Haptics::Reset() { TheState() = State{}; }

}  // namespace haptics
