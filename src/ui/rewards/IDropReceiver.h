#pragma once

namespace engine {
class Transform;
}

namespace kestrune::ui {

// A HUD element that flying reward icons land on.
class IDropReceiver {
public:
    virtual ~IDropReceiver() = default;
    // The transform whose world position is the landing point.
    virtual engine::Transform* GetTransformFinishHudAnim() = 0;
    // The arrival pulse; started when a flight is built, each receiver delays what shows.
    virtual void ShowEffect() = 0;
};

}  // namespace kestrune::ui
