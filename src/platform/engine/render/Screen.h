#pragma once

#include "platform/engine/math/Rect.h"

namespace engine {

// The display the client draws on, in pixels. The host sets it (the executable from its window
// or command line, tests as they need); until then it is a 1080 x 1920 portrait phone. A dpi of
// 0 means the device does not report one.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The area free of notches and rounded corners; the whole screen unless the host says
    // otherwise.
    static Rect safeArea();
    // Whether the client fills the display, as a phone app does; a desktop host in a window
    // turns it off.
    static bool fullScreen();

    // Sizes below 1 are raised to 1. The safe area becomes the whole screen again.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetFullScreen(bool fullScreen);

    // Back to the defaults.
    static void Reset();
};

}  // namespace engine
