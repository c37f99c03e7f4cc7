#pragma once

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// Pointer, touches, keys and the accelerometer, as the current frame sees them.
//
// Input arrives through the Inject functions (the host's window, the input-script player and
// tests all use them) and is queued; at the start of each frame (PreUpdate) the queue is
// sampled. A frame takes at most one change per channel (the pointer, each finger, each key),
// so a press and a release injected together come in two frames, as they would from a device;
// what is left waits for the next frame. "Down" and "Up" are true in the frame that sampled
// the change. Touches also drive mouse button 0 for the first finger, as on a phone.
// Positions are screen pixels with the origin at the bottom left.
class Input {
public:
    static Vector3 mousePosition();
    // Buttons 0 (primary), 1 and 2; other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Throws std::out_of_range for a bad index.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed in this frame.
    static const std::string& inputString();

    // In units of g; a phone lying flat on its back reads (0, 0, -1).
    static Vector3 acceleration();

    static void InjectPointerDown(Vector2 position, int button = 0);
    static void InjectPointerMove(Vector2 position);
    static void InjectPointerUp(Vector2 position, int button = 0);
    static void InjectScroll(Vector2 delta);
    static void InjectTouchBegin(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchEnd(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string text);
    static void InjectAcceleration(Vector3 value);
    // True while injected input waits for a frame.
    static bool HasPendingInput();

    // Forgets all state and queued input.
    static void Reset();
    // Makes sure the running engine samples input each frame; a new Application starts from a
    // clean state.
    static void EnsureSampling();

private:
    static void Sample();
};

}  // namespace engine
