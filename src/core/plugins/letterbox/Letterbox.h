#pragma once

namespace vornhald::plugins {

// The letterbox, through the implementation its factory picks at first use. A phone build has
// none, so both operations do nothing here.
class Letterbox {
public:
    static void SetAspectRatio(float x, float y);
    // Takes the bars away (the implementation's Destroy).
    static void Dispose();
};

}  // namespace vornhald::plugins
