#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct LoggedLine {
    std::string text;
    std::string stack;
    engine::LogType type;
};

// A fresh engine per test: a manual clock, a new engine::Application, the log's default sink
// off (every line is kept in logged() instead), and fresh temporary persistent and streaming
// folders that engine::Paths points at (data is the repository's data/ folder). The class-wide
// state of the engine and the game is reset around every test by the test main
// (ClassWideStateReset), before this fixture is made and after it is gone.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Each frame: clock().Advance(step()), then app().Frame(step()).
    void RunFrames(int count);
    // Frames of step() until at least `seconds` of clock time passed.
    void RunFor(double seconds);
    // Default 1/60 s.
    void SetStep(float seconds);
    float step() const { return step_; }

    engine::Application& app();
    engine::ManualClock& clock();
    const std::filesystem::path& persistentPath() const { return persistent_; }
    const std::filesystem::path& streamingPath() const { return streaming_; }
    // Every line the engine log received during the test.
    const std::vector<LoggedLine>& logged() const { return logged_; }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Application> app_;
    float step_ = 1.0f / 60.0f;
    std::filesystem::path root_;
    std::filesystem::path persistent_;
    std::filesystem::path streaming_;
    std::vector<LoggedLine> logged_;
    engine::Log::Handle listener_ = 0;
};

}  // namespace testsupport
