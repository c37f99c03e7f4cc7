#include "platform/engine/assets/AnimationClip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : Object(std::move(name)), length_(length), looping_(looping) {
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        throw std::invalid_argument("AnimationClip '" + this->name() + "': bad length");
    }
}

}  // namespace engine
