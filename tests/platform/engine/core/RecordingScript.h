/*
 * Provides a script for engine tests that notes the hooks it receives in a shared list, so that a
 * test can compare the order of calls across several scripts. For a script tagged Host, the first
 * hook might appear as "Host.Awake".
 */
#pragma once

#include "platform/engine/core/Script.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

using Journal = std::vector<std::string>;

// Writes every hook it hears into a journal as "<tag>.<Hook>", and runs an optional action
// after writing, so that tests can act from inside any hook.
class RecordingScript : public engine::Script {
public:
    RecordingScript(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy,
        onQuit;
    // Turns off only the entries for Update and LateUpdate, which would otherwise fill the journal
    // on each frame; their actions still run.
    bool recordUpdates = true;

    void Write(const std::string& what) { journal_.push_back(tag_ + "." + what); }

protected:
    void Awake() override { Hear("Awake", onAwake); }
    void OnEnable() override { Hear("OnEnable", onEnable); }
    void Start() override { Hear("Start", onStart); }
    void Update() override {
        if (recordUpdates) Write("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (recordUpdates) Write("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override { Hear("OnDisable", onDisable); }
    void OnDestroy() override { Hear("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        Write(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationFocus(bool focused) override {
        Write(focused ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Hear("Quit", onQuit); }

private:
    // Writing comes first so that entries caused by the action follow the hook that caused them.
    // An unset action is skipped, since calling an empty std::function throws.
    void Hear(const char* hook, const std::function<void()>& action) {
        Write(hook);
        if (action) action();
    }

    // Borrowed, so the journal must outlive the script, including hooks heard while it is being
    // destroyed.
    Journal& journal_;
    std::string tag_;
};

}  // namespace enginetest
