#pragma once

namespace android {

// The engine's Android player class: its static field "currentActivity" holds the activity that
// hosts the game, which plug-ins take as their context.
struct EnginePlayer {
    static constexpr const char* CLASS_NAME = "engine.android.EnginePlayer";
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";
    static constexpr const char* ACTIVITY_CLASS_NAME = "android.app.Activity";
};

}  // namespace android
