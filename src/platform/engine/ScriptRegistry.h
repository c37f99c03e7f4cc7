#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Script;

// Every script of the running Application, in the order they were added, and the steps that
// call them each frame. Removal leaves a hole that Compact closes between frames, so a script
// may be added or destroyed while a step runs.
class ScriptRegistry {
public:
    void Add(Script& script);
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
    template <class Call>
    void ForEachStartedLive(const char* hook, Call&& call);

    // Whether Update and LateUpdate reach the script is kept beside the pointer, so that the
    // per-frame walks touch no script that they do not call.
    struct Entry {
        Script* script = nullptr;
        bool called = false;
    };

    std::vector<Entry> scripts_;
    std::vector<Script*> unstarted_;
    std::size_t holes_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
