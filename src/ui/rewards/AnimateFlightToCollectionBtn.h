#pragma once

#include "ui/rewards/IAnimateFlight.h"

namespace kestrune::ui {

// Pops up where it starts, hops twice and flies to the Collection button, fading out as it
// arrives: 0.731 s whatever the duration asked.
class AnimateFlightToCollectionBtn : public IAnimateFlight {
public:
    static constexpr float FlightTime = 0.731f;

    std::shared_ptr<tween::Sequence> AnimateFlightTo(engine::RectTransform* rect,
                                                     engine::Image* image, engine::Vector2 target,
                                                     float duration, float startDuration,
                                                     std::function<void()> onDone) override;
};

}  // namespace kestrune::ui
