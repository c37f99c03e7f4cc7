#pragma once

#include <memory>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// The arrival pulse of the top counters when reward icons are sent to them: after 0.4 s the
// sparkles come on and the glow over the icon flashes up and swells away (0.655 s in all). The
// sparkles stay on; the glow is switched off at the end.
class CounterPulse {
public:
    static std::shared_ptr<tween::Sequence> Play(engine::Image* icoEffect,
                                                 engine::GameObject* sparkles);
};

}  // namespace kestrune::ui
