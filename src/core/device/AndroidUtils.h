#pragma once

#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

namespace vornhald::device {

// The engine's Android player class and the activity that hosts the game, which the plug-ins
// take as their context.
class AndroidUtils {
public:
    static android::JavaClass PlayerClass();
    static android::JavaObject CurrentActivity();
};

}  // namespace vornhald::device
