#pragma once

#include "ui/rewards/IAnimateFlight.h"

namespace kestrune::ui {

// Rises straight to a top counter, fading in over the first half of the flight.
class AnimateFlightToTopPanel : public IAnimateFlight {
public:
    std::shared_ptr<tween::Sequence> AnimateFlightTo(engine::RectTransform* rect,
                                                     engine::Image* image, engine::Vector2 target,
                                                     float duration, float startDuration,
                                                     std::function<void()> onDone) override;
};

}  // namespace kestrune::ui
