/*
 * Owns the engine's lifetime and drives its frames. The constructor and destructor bring the
 * shared services up and down in a fixed order, and Frame runs scripts, routines and PlayerLoop
 * phases in turn. Destroyed objects pass through two lists: pendingDestroy_ holds requests until
 * FlushDestroys carries them out, and graveyard_ then keeps their memory until the frame is over.
 */
#include "platform/engine/core/Application.h"

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/RoutineRunner.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/ScriptRegistry.h"
#include "platform/engine/core/Time.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Application* current = nullptr;

// Marks the frame as running for as long as it does, exceptions included.
class FrameScope {
public:
    explicit FrameScope(bool& flag) : flag_(flag) {
        // Throwing from the constructor means the destructor does not run, so the flag of the
        // outer frame stays set.
        if (flag_) throw std::logic_error("Application::Frame is not re-entrant");
        flag_ = true;
    }
    ~FrameScope() { flag_ = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& flag_;
};

// Called from the first member initialiser, so a refused Application fails before it has built
// anything or touched `current`.
std::shared_ptr<Clock> RequireClock(std::shared_ptr<Clock> clock) {
    if (!clock) throw std::invalid_argument("Application needs a clock");
    if (current != nullptr) throw std::logic_error("Only one engine Application may run at a time");
    return clock;
}

}  // namespace

Application::Application(std::shared_ptr<Clock> clock)
    : clock_(RequireClock(std::move(clock))),
      scripts_(std::make_unique<ScriptRegistry>()),
      routines_(std::make_unique<RoutineRunner>(*this)) {
    current = this;
    Time::Reset(clock_);
    Random::SetSeed(Random::kDefaultSeed);
    Log::BindMainThread();
    SceneManager::Startup();
}

Application::~Application() {
    SceneManager::Shutdown();
    // Carries out destroys that were still queued, while scripts_ and routines_ exist for their
    // callbacks.
    FlushDestroys();
    routines_->StopAll();
    graveyard_.clear();
    pendingDestroy_.clear();
    // Dropping the hooks also destroys the tokens they hold, which is how the audio mixer and the
    // next-frame queue learn that the engine has ended.
    PlayerLoop::Clear();
    AsyncOperation::AbandonAll();
    current = nullptr;
    Log::Reset();
}

Application* Application::Current() { return current; }

void Application::Frame(float unscaledDelta) {
    FrameScope scope(inFrame_);
    Time::BeginFrame(unscaledDelta);
    Log::DispatchPending();
    PlayerLoop::Run(LoopPhase::PreUpdate);
    scripts_->RunStart();
    scripts_->RunUpdate();
    routines_->ResumeFrameWaits();
    PlayerLoop::Run(LoopPhase::Update);
    PlayerLoop::Run(LoopPhase::Tweens);
    scripts_->RunLateUpdate();
    PlayerLoop::Run(LoopPhase::Layout);
    routines_->ResumeEndOfFrame();
    PlayerLoop::Run(LoopPhase::EndOfFrame);
    FlushDestroys();
    scripts_->Compact();
    routines_->Compact();
    // Last, so that no object destroyed during the frame is freed while a step above may still be
    // running its code.
    graveyard_.clear();
}

void Application::NotifyPause(bool paused) {
    scripts_->ForEachAwake([paused](Script& script) {
        CallbackGuard::Run("OnApplicationPause", &script,
                           [&script, paused] { script.OnApplicationPause(paused); });
    });
}

void Application::NotifyFocus(bool focused) {
    scripts_->ForEachAwake([focused](Script& script) {
        CallbackGuard::Run("OnApplicationFocus", &script,
                           [&script, focused] { script.OnApplicationFocus(focused); });
    });
}

void Application::Quit() {
    if (quitting_) return;
    scripts_->ForEachAwake([](Script& script) {
        CallbackGuard::Run("OnApplicationQuit", &script, [&script] { script.OnApplicationQuit(); });
    });
    quitting_ = true;
}

// The returned copy raises the use count from 1 to 2, which is what isQuitHeld tests.
std::shared_ptr<void> Application::HoldQuit() { return quitHold_; }

bool Application::QuitAndFinish(double limitSeconds, const std::function<void()>& frame) {
    Quit();
    // Read after Quit, so time spent in the quit handlers does not count towards the limit.
    const double started = clock_->Now();
    while (isQuitHeld()) {
        // Checked before each frame: a limit of 0 runs none, and a slow frame can overrun the
        // limit by its own length.
        if (clock_->Now() - started >= limitSeconds) return false;
        frame();
    }
    return true;
}

void Application::QueueDestroy(std::shared_ptr<Object> object) {
    pendingDestroy_.push_back(std::move(object));
}

void Application::KeepUntilFrameEnd(std::shared_ptr<Object> object) {
    if (object) graveyard_.push_back(std::move(object));
}

void Application::FlushDestroys() {
    // Destroys requested by OnDestroy callbacks are carried out in the same flush.
    while (!pendingDestroy_.empty()) {
        // Callbacks may queue more destroys while the batch runs. Taking the list out first keeps
        // this iteration valid, and the outer loop picks up the additions.
        std::vector<std::shared_ptr<Object>> batch = std::exchange(pendingDestroy_, {});
        for (auto& object : batch) {
            // An object queued twice is destroyed once: the second time it is no longer alive.
            if (object->IsAlive()) object->DestroyNow();
            graveyard_.push_back(std::move(object));
        }
    }
}

}  // namespace engine
