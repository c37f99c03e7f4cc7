/*
 * Keeps the scripts in the order they were added and drives their Start, Update and LateUpdate.
 * Each script stores its own positions in the main and step lists, so its entries there are
 * reached without a search, and compaction must rewrite those positions. A script passes from Add
 * to RunStart, which marks it started and has Refresh set its call flags; until then the steps
 * skip it. Passes walk by index up to a count taken at their start, and passDepth_ holds back
 * compaction while one is running.
 */
#include "platform/engine/core/ScriptRegistry.h"

#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Script.h"

#include <algorithm>

namespace engine {

// Expects a script that is not registered, as the stored indices are overwritten. The new step
// entries have a clear call flag, so joining before Start is harmless.
void ScriptRegistry::Add(Script& script, std::uint8_t hooks) {
    script.hooks_ = hooks;
    script.registryIndex_ = static_cast<std::uint32_t>(scripts_.size());
    scripts_.push_back(&script);
    if ((hooks & ScriptHooks::kUpdate) != 0) Join(update_, script, script.updateIndex_);
    if ((hooks & ScriptHooks::kLateUpdate) != 0) Join(lateUpdate_, script, script.lateUpdateIndex_);
    unstarted_.push_back(&script);
}

void ScriptRegistry::Join(StepList& step, Script& script, std::uint32_t& index) {
    index = static_cast<std::uint32_t>(step.entries.size());
    step.entries.emplace_back(&script);
}

void ScriptRegistry::Remove(Script& script) {
    if (script.registryIndex_ == Script::kNotRegistered) return;
    scripts_[script.registryIndex_] = nullptr;
    script.registryIndex_ = Script::kNotRegistered;
    ++holes_;
    Leave(update_, script.updateIndex_);
    Leave(lateUpdate_, script.lateUpdateIndex_);
    // RunStart has already nulled the slot of a started script, so only an unstarted one needs
    // this linear search.
    if (!script.started_)
        std::replace(unstarted_.begin(), unstarted_.end(), &script, static_cast<Script*>(nullptr));
}

void ScriptRegistry::Leave(StepList& step, std::uint32_t& index) {
    if (index == Script::kNotRegistered) return;
    // The entry is blanked in place, not erased: erasing would shift later entries away from the
    // indices their scripts hold and disturb a running step.
    step.entries[index] = {};
    index = Script::kNotRegistered;
    ++step.holes;
}

void ScriptRegistry::Refresh(Script& script) {
    const bool called = script.started_ && script.live_;
    if (script.updateIndex_ != Script::kNotRegistered)
        update_.entries[script.updateIndex_].SetCalled(called);
    if (script.lateUpdateIndex_ != Script::kNotRegistered)
        lateUpdate_.entries[script.lateUpdateIndex_].SetCalled(called);
}

void ScriptRegistry::RunStart() {
    ++passDepth_;
    // Scripts added while Start runs wait for the next frame.
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = unstarted_[i];
        // A script that is not live keeps its slot and is tried again on the next RunStart.
        if (script == nullptr || !script->live_) continue;
        // The slot is cleared and started_ set before Start runs, so a nested pass can't start the
        // script twice.
        unstarted_[i] = nullptr;
        script->started_ = true;
        Refresh(*script);
        if ((script->hooks_ & ScriptHooks::kStart) != 0)
            CallbackGuard::Run("Start", script, [script] { script->Start(); });
    }
    --passDepth_;
    // Only the outermost pass erases, since an outer loop would still be indexing the list. With A
    // and C started and B not live, the list goes from A, B, C to null, B, null and then to B.
    if (passDepth_ == 0 && count > 0) std::erase(unstarted_, nullptr);
}

template <class Call>
void ScriptRegistry::RunStep(StepList& step, const char* hook, Call&& call) {
    ++passDepth_;
    // Scripts added during the step stand behind `count`; they are not started yet anyway.
    const std::size_t count = step.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh each time: a call may add scripts and so move the list.
        const Entry entry = step.entries[i];
        // A hole is the word 0, whose flag is clear, so this test also skips removed scripts.
        if (!entry.called()) continue;
        Script* script = entry.script();
        try {
            call(*script);
        } catch (...) {
            CallbackGuard::Report(std::current_exception(), hook, script);
        }
    }
    --passDepth_;
}

void ScriptRegistry::RunUpdate() {
    RunStep(update_, "Update", [](Script& script) { script.Update(); });
}

void ScriptRegistry::RunLateUpdate() {
    RunStep(lateUpdate_, "LateUpdate", [](Script& script) { script.LateUpdate(); });
}

void ScriptRegistry::ForEachAwake(const std::function<void(Script&)>& visit) {
    ++passDepth_;
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts_[i];
        if (script == nullptr || !script->awakened_ || !script->IsAlive()) continue;
        visit(*script);
    }
    --passDepth_;
}

// Erasing keeps the order, then every survivor learns its new place: in A, hole, C the index of C
// goes from 2 to 1.
void ScriptRegistry::CompactStep(StepList& step, std::uint32_t Script::*index) {
    if (step.holes == 0) return;
    std::erase_if(step.entries, [](const Entry& entry) { return entry.script() == nullptr; });
    for (std::size_t i = 0; i < step.entries.size(); ++i)
        step.entries[i].script()->*index = static_cast<std::uint32_t>(i);
    step.holes = 0;
}

void ScriptRegistry::Compact() {
    // Closing holes during a pass would shift entries under its loop, which could then skip
    // scripts or read past the end.
    if (passDepth_ > 0) return;
    CompactStep(update_, &Script::updateIndex_);
    CompactStep(lateUpdate_, &Script::lateUpdateIndex_);
    if (holes_ == 0) return;
    std::erase(scripts_, nullptr);
    for (std::size_t i = 0; i < scripts_.size(); ++i)
        scripts_[i]->registryIndex_ = static_cast<std::uint32_t>(i);
    holes_ = 0;
}

}  // namespace engine
