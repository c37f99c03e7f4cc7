#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace engine {

// An animation as an asset: its name, length and whether it loops. Headless, so there are no
// curves; what plays states by name is the Animator with its AnimatorController.
class AnimationClip : public Object {
public:
    // Throws std::invalid_argument for a negative or non-finite length.
    AnimationClip(std::string name, float length, bool looping = false);

    float length() const { return length_; }
    bool isLooping() const { return looping_; }

private:
    float length_ = 0.0f;
    bool looping_ = false;
};

}  // namespace engine
