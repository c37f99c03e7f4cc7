#pragma once

#include "platform/engine/math/Vector2.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// How a reward icon moves to its receiver. `target` is in the icon layer's local space;
// `startDuration` delays the flight within the returned sequence, whose end runs onDone.
class IAnimateFlight {
public:
    virtual ~IAnimateFlight() = default;
    virtual std::shared_ptr<tween::Sequence> AnimateFlightTo(engine::RectTransform* rect,
                                                             engine::Image* image,
                                                             engine::Vector2 target, float duration,
                                                             float startDuration,
                                                             std::function<void()> onDone) = 0;
};

}  // namespace kestrune::ui
