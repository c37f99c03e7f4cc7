#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "ui/framework/Swipe.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Binder;
}

namespace kestrune::ui {

// Swipe detection from the first touch, or from the left mouse button when no touch reports
// anything. Detection runs every frame once anyone subscribed to swipes; a gesture is reported
// once, until the next press starts another.
class SwipeManager : public engine::Script {
public:
    using SwipeHandler = std::function<void(Swipe direction, engine::Vector2 swipeVelocity)>;

    // Not normalised: the axes come first in cardinalDirections, so a swipe near an axis is
    // that axis even with eight directions.
    struct CardinalDirection {
        static constexpr engine::Vector2 Up{0.0f, 1.0f};
        static constexpr engine::Vector2 Down{0.0f, -1.0f};
        static constexpr engine::Vector2 Right{1.0f, 0.0f};
        static constexpr engine::Vector2 Left{-1.0f, 0.0f};
        static constexpr engine::Vector2 UpRight{1.0f, 1.0f};
        static constexpr engine::Vector2 UpLeft{-1.0f, 1.0f};
        static constexpr engine::Vector2 DownRight{1.0f, -1.0f};
        static constexpr engine::Vector2 DownLeft{-1.0f, -1.0f};
    };

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;

    static void RegisterComponent();

    // Turns detection on for good; disposing the subscription removes the handler only.
    [[nodiscard]] static vornhald::Subscription OnSwipeDetected(SwipeHandler handler);

    static bool IsSwiping();
    static bool IsSwipingRight();
    static bool IsSwipingLeft();
    static bool IsSwipingUp();
    static bool IsSwipingDown();
    static bool IsSwipingUpLeft();
    static bool IsSwipingUpRight();
    static bool IsSwipingDownLeft();
    static bool IsSwipingDownRight();

    // In fill order: Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft.
    static const std::vector<std::pair<Swipe, engine::Vector2>>& cardinalDirections();
    static Swipe swipeDirection();
    static engine::Vector2 swipeVelocity();
    static float dpcm();
    static bool autoDetectSwipes();
    static SwipeManager* instance();
    // Forgets the state every detector shares, for the whole process: listeners, the swipe under
    // way, the density and the detector, as at the start of the process.
    static void ResetClassState();

    float minSwipeLength = 0.5f;
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    void Bind(engine::Binder& binder);

protected:
    // Makes this the detector and reads the screen's density.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsSwipingDirection(Swipe direction);
    static void DetectSwipe();
    static bool DetectSwipeOnTouch();
    static bool DetectSwipeOnMouse();
    static void StartPress(engine::Vector2 position);
    static Swipe GetSwipeDirByTouch(engine::Vector2 currentSwipe);
};

}  // namespace kestrune::ui
