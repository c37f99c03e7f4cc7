#include "platform/engine/core/Script.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RoutineRunner.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Script::~Script() = default;

Script::Extras& Script::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

RoutineHandle Script::StartRoutine(Routine routine) {
    if (!routine.valid()) throw std::invalid_argument("StartRoutine: the routine is empty");
    if (RoutineRunner::IsStarted(routine)) {
        throw std::invalid_argument("StartRoutine: the routine was started already");
    }
    Application* app = Application::Current();
    if (app == nullptr || !IsAlive() || gameObject() == nullptr ||
        !gameObject()->activeInHierarchy()) {
        Log::Error(fmt::format(
            "Routine couldn't be started because the game object '{}' is inactive or destroyed",
            name()));
        return {};
    }
    if (extras_) {
        std::erase_if(extras_->runs, [](const std::weak_ptr<RoutineRun>& weak) {
            const auto run = weak.lock();
            return !run || run->ended;
        });
    }
    return app->routines().Start(*this, std::move(routine));
}

void Script::StopRoutine(const RoutineHandle& handle) {
    const std::shared_ptr<RoutineRun> run = handle.run_.lock();
    if (!run || run->owner.get() != this) return;
    if (Application* app = Application::Current()) app->routines().Stop(*run);
}

void Script::StopRoutine(const Routine& routine) {
    Application* app = Application::Current();
    if (app == nullptr || !extras_) return;
    for (const auto& weak : extras_->runs) {
        const std::shared_ptr<RoutineRun> run = weak.lock();
        if (run && !run->ended && RoutineRunner::IsRootOf(*run, routine)) {
            app->routines().Stop(*run);
            return;
        }
    }
}

void Script::StopAllRoutines() {
    if (!extras_) return;
    std::vector<std::weak_ptr<RoutineRun>> runs = std::move(extras_->runs);
    extras_->runs.clear();
    Application* app = Application::Current();
    if (app == nullptr) return;
    for (const auto& weak : runs) {
        if (const std::shared_ptr<RoutineRun> run = weak.lock()) app->routines().Stop(*run);
    }
}

void Script::ReceiveMessage(std::string method, MessageHandler handler) {
    auto& handlers = extras().messageHandlers;
    for (auto& [name, existing] : handlers) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    handlers.emplace_back(std::move(method), std::move(handler));
}

const Script::MessageHandler* Script::FindMessageHandler(std::string_view method) const {
    if (!extras_) return nullptr;
    for (const auto& [name, handler] : extras_->messageHandlers) {
        if (name == method && handler) return &handler;
    }
    return nullptr;
}

}  // namespace engine
