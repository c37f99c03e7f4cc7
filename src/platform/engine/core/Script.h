#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/ScriptArena.h"
#include "platform/engine/core/ScriptHooks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Base of the game's own components. The engine calls the hooks below; each call is guarded,
// so an exception is logged and the frame goes on.
//
// Lifecycle: Awake and OnEnable come inside AddComponent when the GameObject is active in the
// hierarchy, else at its first activation. Start comes once, before the first Update: in the
// first Start step of a frame, after the script was added, at which it is live (enabled, awake
// and active). So a script added before a frame's Start step (between frames, or from a
// PreUpdate hook) starts in that frame, and one added during the Start step or later starts in
// the next. Update and LateUpdate reach only started live scripts. Within each step scripts are
// called in the order they were added. Destruction calls OnDisable (if live) and then OnDestroy
// (if awake). OnApplicationPause, OnApplicationFocus and OnApplicationQuit reach every script
// that is not destroyed and whose Awake ran, live or not.
class Script : public Behaviour {
public:
    ~Script() override;

    // Scripts live in the ScriptArena; over-aligned ones on the global heap.
    static void* operator new(std::size_t size) { return ScriptArena::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        ScriptArena::Free(memory, size);
    }
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    // Runs the routine's first step now and returns its handle. Refused (an error is logged and
    // the handle is empty) when the script is destroyed or its GameObject is inactive; an empty
    // or already started routine is a programming error (std::invalid_argument). Routines stop
    // when the GameObject is deactivated or destroyed, not when the script is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine this script started, by its handle or by the Routine it was started with
    // (a copy will do). Stopping a finished or foreign routine does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    using MessageHandler = std::function<void(const std::string& text)>;
    // The handler of a message by method name (see SendMessage); null when there is none.
    const MessageHandler* FindMessageHandler(std::string_view method) const;

protected:
    Script() = default;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // For rect transforms: their size changed.
    virtual void OnRectTransformDimensionsChange() {}

    Script* AsScript() override { return this; }

    // Lets SendMessage(object name, `method`, text) reach `handler`: the way a native plug-in
    // answers a listener object it knows by name. A second handler for a method replaces the
    // first.
    void ReceiveMessage(std::string method, MessageHandler handler);

private:
    friend class Application;
    friend class RectTransform;
    friend class RoutineRunner;
    friend class ScriptHooks;
    friend class ScriptRegistry;

    static constexpr std::uint32_t kNotRegistered = static_cast<std::uint32_t>(-1);

    bool started_ = false;
    // The hooks of ScriptHooks that this script's type overrides; set when it is added.
    std::uint8_t hooks_ = ScriptHooks::kAll;
    // Places in the registry's lists: every script, and the Update and LateUpdate steps.
    std::uint32_t registryIndex_ = kNotRegistered;
    std::uint32_t updateIndex_ = kNotRegistered;
    std::uint32_t lateUpdateIndex_ = kNotRegistered;

    // What only some scripts use, kept apart so that a script stays small for the frame's walks.
    struct Extras {
        std::vector<std::weak_ptr<RoutineRun>> runs;
        std::vector<std::pair<std::string, MessageHandler>> messageHandlers;
    };
    // Made on first use.
    Extras& extras();
    std::unique_ptr<Extras> extras_;
};

}  // namespace engine
