#pragma once

#include <functional>

namespace android {

// Work handed to the Java side, to run on its UI thread (runOnUiThread).
struct JavaRunnable {
    std::function<void()> run;
};

}  // namespace android
