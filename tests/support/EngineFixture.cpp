#include "support/EngineFixture.h"

#include "platform/engine/core/Paths.h"
#include "platform/engine/core/SystemClock.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace testsupport {
namespace {

// A private folder (mode 0700) with a name nobody can guess ahead of time.
std::filesystem::path MakeTempRoot() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    return pattern;
}

}  // namespace

void EngineTest::SetUp() {
    root_ = MakeTempRoot();
    persistent_ = root_ / "persistent";
    streaming_ = root_ / "streaming";
    std::filesystem::create_directories(persistent_);
    std::filesystem::create_directories(streaming_);

    engine::Log::SetDefaultSinkEnabled(false);
    listener_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string& stack, engine::LogType type) {
            logged_.push_back({text, stack, type});
        });
    engine::Paths::Set({.data = std::filesystem::path(KESTRUNE_SOURCE_DIR) / "data",
                        .persistent = persistent_,
                        .streamingAssets = streaming_,
                        .temporaryCache = root_ / "cache"});
    clock_ = std::make_shared<engine::ManualClock>();
    app_ = std::make_unique<engine::Application>(clock_);
}

void EngineTest::TearDown() {
    // The Application's end resets the log, which drops the listener; remove it explicitly for
    // the case where the Application was never made.
    app_.reset();
    engine::Log::RemoveListener(listener_);
    engine::Log::SetDefaultSinkEnabled(true);
    engine::Paths::Reset();
    engine::SystemClock::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock().Advance(step_);
        app().Frame(step_);
    }
}

void EngineTest::RunFor(double seconds) {
    // A hair of slack so that rounding of the clock never costs an extra frame.
    const double until = clock().Now() + seconds - 1e-9;
    while (clock().Now() < until) RunFrames(1);
}

void EngineTest::SetStep(float seconds) {
    if (seconds <= 0.0f)
        throw std::invalid_argument("EngineTest::SetStep: the step must be positive");
    step_ = seconds;
}

engine::Application& EngineTest::app() {
    if (!app_) throw std::logic_error("EngineTest: no Application (SetUp not run?)");
    return *app_;
}

engine::ManualClock& EngineTest::clock() {
    if (!clock_) throw std::logic_error("EngineTest: no clock (SetUp not run?)");
    return *clock_;
}

}  // namespace testsupport
