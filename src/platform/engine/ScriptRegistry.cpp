/*
 * Holds the scripts in order and calls their Start, Update and LateUpdate, while letting those
 * calls add and remove scripts. Each script stores its slot number in registryIndex_, so Remove
 * and Refresh need no search of scripts_. Slots do not move while passDepth_ is above zero;
 * Compact later closes the holes and renumbers.
 */
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/Script.h"

#include <algorithm>

namespace engine {

void ScriptRegistry::Add(Script& script) {
    script.registryIndex_ = scripts_.size();
    // The called flag stays false until RunStart has marked the script as started.
    scripts_.push_back({&script, false});
    unstarted_.push_back(&script);
}

void ScriptRegistry::Remove(Script& script) {
    if (script.registryIndex_ == Script::kNotRegistered) return;
    // Clearing the slot also clears its called flag, so a pass under way skips it.
    scripts_[script.registryIndex_] = {};
    script.registryIndex_ = Script::kNotRegistered;
    ++holes_;
    if (!script.started_)
        std::replace(unstarted_.begin(), unstarted_.end(), &script, static_cast<Script*>(nullptr));
}

void ScriptRegistry::Refresh(Script& script) {
    if (script.registryIndex_ == Script::kNotRegistered) return;
    scripts_[script.registryIndex_].called = script.started_ && script.live_;
}

void ScriptRegistry::RunStart() {
    ++passDepth_;
    // Scripts added while Start runs wait for the next frame.
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = unstarted_[i];
        // A script that is not live keeps its place and is tried again in the next RunStart.
        if (script == nullptr || !script->live_) continue;
        // Taken off the queue before Start runs, so a nested RunStart cannot start it twice.
        unstarted_[i] = nullptr;
        script->started_ = true;
        Refresh(*script);
        CallbackGuard::Run("Start", script, [script] { script->Start(); });
    }
    --passDepth_;
    if (passDepth_ == 0) std::erase(unstarted_, nullptr);
}

template <class Call>
void ScriptRegistry::ForEachStartedLive(const char* hook, Call&& call) {
    ++passDepth_;
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since the call may add scripts and make scripts_ reallocate.
        const Entry entry = scripts_[i];
        if (!entry.called) continue;
        Script* script = entry.script;
        try {
            call(*script);
        } catch (...) {
            CallbackGuard::Report(std::current_exception(), hook, script);
        }
    }
    --passDepth_;
}

void ScriptRegistry::RunUpdate() {
    ForEachStartedLive("Update", [](Script& script) { script.Update(); });
}

void ScriptRegistry::RunLateUpdate() {
    ForEachStartedLive("LateUpdate", [](Script& script) { script.LateUpdate(); });
}

void ScriptRegistry::ForEachAwake(const std::function<void(Script&)>& visit) {
    ++passDepth_;
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts_[i].script;
        if (script == nullptr || !script->awakened_ || !script->IsAlive()) continue;
        visit(*script);
    }
    --passDepth_;
}

void ScriptRegistry::Compact() {
    if (passDepth_ > 0 || holes_ == 0) return;
    std::erase_if(scripts_, [](const Entry& entry) { return entry.script == nullptr; });
    // With A, B, C and B removed, C moves from slot 2 to 1, and its index must follow.
    for (std::size_t i = 0; i < scripts_.size(); ++i) scripts_[i].script->registryIndex_ = i;
    holes_ = 0;
}

}  // namespace engine
