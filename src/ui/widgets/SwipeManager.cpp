/*
 * Recognises swipes from the first touch or the left mouse button and reports them through an
 * event and through static queries. A press stores its start, a release stores its end, and
 * DetectSwipe turns the two into a length, a direction and a velocity. All of this lives in one
 * shared state, while the limits come from the detector registered there by Awake. Detection runs
 * from Update once somebody has subscribed, and also inside each query for a particular direction.
 */
#include "ui/widgets/SwipeManager.h"

#include "core/utils/ResettableState.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Screen.h"

namespace kestrune::ui {
namespace {

// One detector state per process, shared by every detector; the settings are the last
// created detector's.
struct Shared {
    vornhald::Event<Swipe, engine::Vector2> onSwipeDetected;
    engine::Vector2 swipeVelocity;
    float dpcm = SwipeManager::defaultDPI / SwipeManager::dpcmFactor;
    double swipeStartTime = 0.0;
    double swipeEndTime = 0.0;
    bool autoDetectSwipes = false;
    // Set once the current press has given its swipe; the next press clears it.
    bool swipeEnded = false;
    Swipe swipeDirection = Swipe::None;
    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    engine::Ref<SwipeManager> instance;
};

vornhald::ResettableState<Shared>& Holder() {
    static vornhald::ResettableState<Shared> holder;
    return holder;
}

Shared& State() { return Holder().Get(); }

}  // namespace

void SwipeManager::RegisterComponent() {
    engine::ComponentRegistry::Register<SwipeManager>("SwipeManager");
}

void SwipeManager::ResetClassState() { Holder().Reset(); }

void SwipeManager::Awake() {
    Shared& state = State();
    state.instance = this;
    float dpi = engine::Screen::dpi();
    // A dpi of 0 means the screen does not know its density; dividing by it later would make the
    // swipe lengths meaningless.
    if (dpi == 0.0f) dpi = defaultDPI;
    state.dpcm = dpi / dpcmFactor;
}

vornhald::Subscription SwipeManager::OnSwipeDetected(SwipeHandler handler) {
    // Subscribing switches on detection in Update. Dropping the subscription does not switch it
    // off again.
    State().autoDetectSwipes = true;
    return State().onSwipeDetected.Subscribe(std::move(handler));
}

// Reads the last result without detecting, whereas the direction queries below run DetectSwipe
// first and may raise the event themselves.
bool SwipeManager::IsSwiping() { return State().swipeDirection != Swipe::None; }
bool SwipeManager::IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
bool SwipeManager::IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
bool SwipeManager::IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
bool SwipeManager::IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
bool SwipeManager::IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
bool SwipeManager::IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
bool SwipeManager::IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
bool SwipeManager::IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

// The order counts: GetSwipeDirByTouch takes the first match, so straight directions win over
// diagonals when both pass the threshold.
const std::vector<std::pair<Swipe, engine::Vector2>>& SwipeManager::cardinalDirections() {
    static const std::vector<std::pair<Swipe, engine::Vector2>> directions{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft}};
    return directions;
}

Swipe SwipeManager::swipeDirection() { return State().swipeDirection; }
engine::Vector2 SwipeManager::swipeVelocity() { return State().swipeVelocity; }
float SwipeManager::dpcm() { return State().dpcm; }
bool SwipeManager::autoDetectSwipes() { return State().autoDetectSwipes; }
SwipeManager* SwipeManager::instance() { return State().instance.get(); }

void SwipeManager::Update() {
    if (State().autoDetectSwipes) DetectSwipe();
}

void SwipeManager::OnDestroy() {
    // A detector that has already been replaced must not clear the newer one's registration.
    if (State().instance.get() == this) State().instance = nullptr;
}

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return State().swipeDirection == direction;
}

void SwipeManager::DetectSwipe() {
    Shared& state = State();
    SwipeManager* settings = state.instance.get();
    // The helpers below use the instance without testing it and rely on this check.
    if (settings == nullptr) return;
    // Touch goes first; the mouse is looked at only if touch reports nothing.
    const bool report = DetectSwipeOnTouch() || DetectSwipeOnMouse();
    if (!report) {
        state.swipeDirection = Swipe::None;
        return;
    }
    // Keeps a press from counting twice. If Update finds a swipe to the right, a later
    // IsSwipingRight in the same frame stops here, still sees Right and raises no second event.
    if (state.swipeEnded) return;

    const engine::Vector2 currentSwipe = state.secondPressPos - state.firstPressPos;
    // Pixels become centimetres, so the minimum length is the same on any screen density: 150
    // pixels at a dpcm of 100 are 1.5 cm.
    const float lengthCm = currentSwipe.magnitude() / state.dpcm;
    if (lengthCm < settings->minSwipeLength) {
        if (!settings->triggerSwipeAtMinLength) state.swipeDirection = Swipe::None;
        return;
    }
    state.swipeEndTime = engine::Time::time();
    // The swipe times its duration (not divided by it): what listeners have always been given.
    state.swipeVelocity =
        currentSwipe * static_cast<float>(state.swipeEndTime - state.swipeStartTime);
    state.swipeDirection = GetSwipeDirByTouch(currentSwipe);
    // Set before the event is raised, so a handler that asks for a direction gets the stored
    // answer instead of raising the event again.
    state.swipeEnded = true;
    if (state.onSwipeDetected.HasSubscribers())
        state.onSwipeDetected.Raise(state.swipeDirection, state.swipeVelocity);
}

// Returns whether there is a swipe to measure. The start of a touch only stores the press, and its
// end stores the second point.
bool SwipeManager::DetectSwipeOnTouch() {
    if (engine::Input::touchCount() == 0) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        StartPress(touch.position);
        return false;
    }
    if (touch.phase == engine::TouchPhase::Ended) {
        State().secondPressPos = touch.position;
        return true;
    }
    return State().instance->triggerSwipeAtMinLength;
}

bool SwipeManager::DetectSwipeOnMouse() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        StartPress({mouse.x, mouse.y});
        return false;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        State().secondPressPos = {mouse.x, mouse.y};
        return true;
    }
    return State().instance->triggerSwipeAtMinLength;
}

// Both input paths start here. Clearing swipeEnded is what allows the new press to report a swipe.
void SwipeManager::StartPress(engine::Vector2 position) {
    Shared& state = State();
    state.firstPressPos = position;
    state.swipeStartTime = engine::Time::time();
    state.swipeEnded = false;
}

Swipe SwipeManager::GetSwipeDirByTouch(engine::Vector2 currentSwipe) {
    // Normalising leaves only the direction: (30, 40) becomes (0.6, 0.8). A swipe of almost no
    // length becomes the zero vector, whose dot product with any direction is 0.
    const engine::Vector2 direction =
        currentSwipe.magnitude() > 1e-5f ? currentSwipe.normalized() : engine::Vector2{};
    // Despite their names, these limits are compared with a dot product, so a higher value accepts
    // a narrower range of directions.
    const float threshold = State().instance->useEightDirections ? eightDirAngle : fourDirAngle;
    for (const auto& [swipe, vector] : cardinalDirections()) {
        if (engine::Vector2::Dot(vector, direction) > threshold) return swipe;
    }
    return Swipe::None;
}

void SwipeManager::Bind(engine::Binder& binder) {
    binder.Field("minSwipeLength", minSwipeLength);
    binder.Field("triggerSwipeAtMinLength", triggerSwipeAtMinLength);
    binder.Field("useEightDirections", useEightDirections);
}

}  // namespace kestrune::ui
