/*
 * Builds one application on a manual clock at the first Instance call, and advances it a sixtieth
 * of a second per Frame.
 */
#include "support/FuzzEngine.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "support/FuzzInput.h"

namespace fuzz {

FuzzEngine& FuzzEngine::Instance() {
    static FuzzEngine engine;
    return engine;
}

FuzzEngine::FuzzEngine()
    : app_(std::make_unique<engine::Application>(std::make_shared<engine::ManualClock>())) {
    QuietLog();
}

void FuzzEngine::Frame() { app_->Frame(1.0f / 60.0f); }

}  // namespace fuzz
