/*
 * Reads the current activity from a static field of the engine's player class, looking both up on
 * each call and keeping neither.
 */
#include "core/device/AndroidUtils.h"

#include "platform/android/EnginePlayer.h"

namespace vornhald::device {

android::JavaClass AndroidUtils::PlayerClass() {
    return android::JavaClass(android::EnginePlayer::CLASS_NAME);
}

android::JavaObject AndroidUtils::CurrentActivity() {
    return PlayerClass().GetStatic<android::JavaObject>(
        android::EnginePlayer::CURRENT_ACTIVITY_FIELD);
}

}  // namespace vornhald::device
