#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Script;

// Every script of the running Application, in the order they were added, and the steps that
// call them each frame. Update and LateUpdate each walk a dense list of their own, holding only
// the scripts whose type overrides that hook; a script joins its lists when it is added, in
// order, and is called from the first step after its Start. Removal leaves a hole in each list
// that Compact closes between frames, so a script may be added or destroyed while a step runs.
class ScriptRegistry {
public:
    // `hooks`: the ScriptHooks that the script's type overrides.
    void Add(Script& script, std::uint8_t hooks);
    void Remove(Script& script);
    // Takes note of a change of the script's started or live state.
    void Refresh(Script& script);

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Every script not destroyed whose Awake ran, in order (pause, focus and quit).
    void ForEachAwake(const std::function<void(Script&)>& visit);

    void Compact();

private:
    // The script's address with, in its lowest bit (always clear in an address of a script),
    // whether the step calls it: the flag sits with the pointer, so that a step touches no
    // script that it does not call. 0 is a hole.
    class Entry {
    public:
        Entry() = default;
        explicit Entry(Script* script) : word_(reinterpret_cast<std::uintptr_t>(script)) {}
        Script* script() const { return reinterpret_cast<Script*>(word_ & ~kCalled); }
        bool called() const { return (word_ & kCalled) != 0; }
        void SetCalled(bool called) { word_ = called ? word_ | kCalled : word_ & ~kCalled; }

    private:
        static constexpr std::uintptr_t kCalled = 1;
        std::uintptr_t word_ = 0;
    };
    // One step's scripts; `holes` counts the entries of removed scripts.
    struct StepList {
        std::vector<Entry> entries;
        std::size_t holes = 0;
    };

    template <class Call>
    void RunStep(StepList& step, const char* hook, Call&& call);
    static void Join(StepList& step, Script& script, std::uint32_t& index);
    static void Leave(StepList& step, std::uint32_t& index);
    static void CompactStep(StepList& step, std::uint32_t Script::*index);

    std::vector<Script*> scripts_;
    std::size_t holes_ = 0;
    StepList update_;
    StepList lateUpdate_;
    std::vector<Script*> unstarted_;
    int passDepth_ = 0;
};

}  // namespace engine
