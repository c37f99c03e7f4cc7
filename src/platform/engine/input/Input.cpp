/*
 * Queues injected input and turns it into the per-frame state that the getters read. An Inject
 * call wraps its arguments in an Event and passes it to Enqueue, which makes sure a PreUpdate hook
 * exists before appending. Once a frame the hook runs Sample: it clears what lasted one frame,
 * then applies queued events in order until one would change a channel already changed in that
 * frame. Everything sits in a single function-local InputState with no locking, so injecting,
 * sampling and reading belong on one thread. While simulation is on, the finger that drives the
 * mouse goes through the same button helpers as pointer events.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr int kButtons = 3;

enum class EventKind {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    Text,
    Acceleration
};

// `vector` holds a position, a scroll delta or an acceleration, and `code` a button, finger id or
// key code, as `kind` decides. The Inject functions fill the struct by position, so the field
// order matters.
struct Event {
    EventKind kind;
    Vector3 vector;
    int code = 0;
    std::string text;
};

// Held buttons and keys, positions and acceleration carry over from frame to frame; the down and
// up flags, scroll and text are cleared by StartFrame.
struct InputState {
    Vector3 mousePosition;
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    Vector2 scroll;
    std::vector<Touch> touches;
    // The finger that drives the simulated mouse, or -1.
    int mouseFinger = -1;
    bool simulateMouse = true;
    std::set<int> keysHeld;
    std::set<int> keysDown;
    std::set<int> keysUp;
    std::string text;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    std::deque<Event> queue;
    // Expires when the player loop lets go of the sampling callback, which owns the matching
    // shared_ptr; EnsureSampling takes that as the sign to hook in again.
    std::weak_ptr<int> hookToken;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < kButtons; }

// The channel an event changes: the pointer, a finger, a key, or the per-frame extras.
long long ChannelOf(const Event& event) {
    switch (event.kind) {
        // All buttons share one channel with movement, so a move followed by a press takes two
        // frames.
        case EventKind::PointerDown:
        case EventKind::PointerMove:
        case EventKind::PointerUp: return -1;
        case EventKind::Scroll: return -2;
        case EventKind::Text: return -3;
        case EventKind::Acceleration: return -4;
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        // The offsets keep finger ids and key codes apart: finger 5 gives 1000005, key code 5
        // gives 2000005.
        case EventKind::TouchCancel: return 1000000LL + event.code;
        case EventKind::KeyDown:
        case EventKind::KeyUp: return 2000000LL + event.code;
    }
    return 0;
}

// The result points into the vector, so it holds only until a touch is next added or erased.
Touch* FindTouch(InputState& state, int fingerId) {
    for (Touch& touch : state.touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

void PressButton(InputState& state, int button, Vector3 position) {
    state.mousePosition = position;
    // The position is taken even when the press is not. Pressing a button already held raises no
    // second `down`.
    if (!ValidButton(button) || state.held[button]) return;
    state.held[button] = true;
    state.down[button] = true;
}

void ReleaseButton(InputState& state, int button, Vector3 position) {
    state.mousePosition = position;
    if (!ValidButton(button) || !state.held[button]) return;
    state.held[button] = false;
    state.up[button] = true;
}

void ApplyTouch(InputState& state, const Event& event) {
    const Vector2 position(event.vector);
    Touch* touch = FindTouch(state, event.code);
    if (event.kind == EventKind::TouchBegin) {
        // A finger already listed keeps its state. One that ended in an earlier frame has been
        // erased by StartFrame, so its id can begin again.
        if (touch != nullptr) return;
        Touch fresh;
        fresh.fingerId = event.code;
        fresh.position = position;
        fresh.rawPosition = position;
        fresh.phase = TouchPhase::Began;
        state.touches.push_back(fresh);
        // Only a beginning touch can take the mouse. If fingers 1 and 2 are down and 1, the
        // driver, lifts, finger 2 doesn't inherit it; the next finger to begin does.
        if (state.simulateMouse && state.mouseFinger < 0) {
            state.mouseFinger = event.code;
            PressButton(state, 0, position);
        }
        return;
    }
    if (touch == nullptr) return;
    const bool drivesMouse = state.simulateMouse && state.mouseFinger == event.code;
    if (event.kind == EventKind::TouchMove) {
        // The delta has to be computed before the position is overwritten: from (10, 10) to (14,
        // 9) it is (4, -1).
        touch->deltaPosition = position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
        if (drivesMouse) state.mousePosition = position;
        return;
    }
    // A cancel event brings no position, so the last known one stays and the button is released
    // there.
    if (event.kind == EventKind::TouchEnd) {
        touch->deltaPosition = position - touch->position;
        touch->position = position;
    }
    touch->phase = event.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    if (drivesMouse) {
        ReleaseButton(state, 0, touch->position);
        state.mouseFinger = -1;
    }
}

void Apply(InputState& state, const Event& event) {
    switch (event.kind) {
        case EventKind::PointerDown: PressButton(state, event.code, event.vector); break;
        case EventKind::PointerMove: state.mousePosition = event.vector; break;
        case EventKind::PointerUp: ReleaseButton(state, event.code, event.vector); break;
        case EventKind::Scroll: state.scroll = Vector2(event.vector); break;
        case EventKind::KeyDown:
            // insert tells whether the key was new, so repeated key-down events for a held key
            // don't raise GetKeyDown again.
            if (state.keysHeld.insert(event.code).second) state.keysDown.insert(event.code);
            break;
        case EventKind::KeyUp:
            if (state.keysHeld.erase(event.code) > 0) state.keysUp.insert(event.code);
            break;
        case EventKind::Text: state.text = event.text; break;
        case EventKind::Acceleration: state.acceleration = event.vector; break;
        default: ApplyTouch(state, event); break;
    }
}

void StartFrame(InputState& state) {
    state.down.fill(false);
    state.up.fill(false);
    state.scroll = Vector2::zero();
    state.keysDown.clear();
    state.keysUp.clear();
    state.text.clear();
    // Ended and cancelled touches stay listed for the frame that sampled them and go at the start
    // of the next.
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
}

void Enqueue(Event event) {
    // Must come before the push: with no live hook, EnsureSampling resets the state, which would
    // throw the new event away.
    Input::EnsureSampling();
    State().queue.push_back(std::move(event));
}

}  // namespace

Vector3 Input::mousePosition() { return State().mousePosition; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && State().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().up[button]; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: index out of bounds");
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next Sample or Reset changes; GetTouch hands out a copy
// instead.
const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::simulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }

bool Input::GetKey(KeyCode key) { return State().keysHeld.contains(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.contains(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.contains(static_cast<int>(key)); }

// Counts mouse buttons as well as keys, so a finger driving the simulated mouse makes it true too.
bool Input::anyKey() {
    const InputState& state = State();
    return !state.keysHeld.empty() ||
           std::any_of(state.held.begin(), state.held.end(), [](bool held) { return held; });
}

bool Input::anyKeyDown() {
    const InputState& state = State();
    return !state.keysDown.empty() ||
           std::any_of(state.down.begin(), state.down.end(), [](bool down) { return down; });
}

const std::string& Input::inputString() { return State().text; }
Vector3 Input::acceleration() { return State().acceleration; }

void Input::InjectPointerDown(Vector2 position, int button) {
    Enqueue({EventKind::PointerDown, position, button, {}});
}
void Input::InjectPointerMove(Vector2 position) {
    Enqueue({EventKind::PointerMove, position, 0, {}});
}
void Input::InjectPointerUp(Vector2 position, int button) {
    Enqueue({EventKind::PointerUp, position, button, {}});
}
void Input::InjectScroll(Vector2 delta) { Enqueue({EventKind::Scroll, delta, 0, {}}); }
void Input::InjectTouchBegin(int fingerId, Vector2 position) {
    Enqueue({EventKind::TouchBegin, position, fingerId, {}});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    Enqueue({EventKind::TouchMove, position, fingerId, {}});
}
void Input::InjectTouchEnd(int fingerId, Vector2 position) {
    Enqueue({EventKind::TouchEnd, position, fingerId, {}});
}
void Input::InjectTouchCancel(int fingerId) { Enqueue({EventKind::TouchCancel, {}, fingerId, {}}); }
void Input::InjectKeyDown(KeyCode key) {
    Enqueue({EventKind::KeyDown, {}, static_cast<int>(key), {}});
}
void Input::InjectKeyUp(KeyCode key) { Enqueue({EventKind::KeyUp, {}, static_cast<int>(key), {}}); }
void Input::InjectText(std::string text) { Enqueue({EventKind::Text, {}, 0, std::move(text)}); }
void Input::InjectAcceleration(Vector3 value) { Enqueue({EventKind::Acceleration, value, 0, {}}); }

bool Input::HasPendingInput() { return !State().queue.empty(); }

void Input::Reset() {
    InputState& state = State();
    // The token has to survive the wipe. Without it the hook would look gone and the next
    // EnsureSampling would add a second one; Sample would then run twice a frame, the second run
    // clearing the down and up flags of the first. The wipe also turns mouse simulation back on.
    std::weak_ptr<int> token = std::move(state.hookToken);
    state = InputState{};
    state.hookToken = std::move(token);
}

void Input::EnsureSampling() {
    InputState& state = State();
    if (!state.hookToken.expired()) return;
    // The hooks went with the last Application: this one starts with fresh input.
    Reset();
    auto token = std::make_shared<int>(0);
    state.hookToken = token;
    PlayerLoop::Add(LoopPhase::PreUpdate, [token] { Sample(); });
}

void Input::Sample() {
    InputState& state = State();
    StartFrame(state);
    std::set<long long> used;
    while (!state.queue.empty()) {
        const long long channel = ChannelOf(state.queue.front());
        // Stops at the first repeated channel instead of skipping it, so events keep their order
        // across channels. With a pointer down, a pointer up and a key queued, this frame takes
        // the down; the up and the key both wait, although the key's channel is free.
        if (!used.insert(channel).second) break;
        const Event event = std::move(state.queue.front());
        state.queue.pop_front();
        Apply(state, event);
    }
    // Runs after the queue so that touches begun in this frame get the frame time as well.
    for (Touch& touch : state.touches) touch.deltaTime = Time::unscaledDeltaTime();
}

}  // namespace engine
