/*
 * Switches the load state at once, without passing through Loading; a dead object refuses and
 * keeps its state.
 */
#include "platform/engine/assets/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {
    // The negated test also catches NaN. The message uses this->name() because the parameter was
    // moved from.
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        throw std::invalid_argument("AudioClip '" + this->name() + "': bad length");
    }
}

bool AudioClip::LoadAudioData() {
    if (!IsAlive()) return false;
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (!IsAlive()) return false;
    loadState_ = AudioDataLoadState::Unloaded;
    return true;
}

}  // namespace engine
