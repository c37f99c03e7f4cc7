#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Puts every class-wide state of the engine layer, the platform libraries and the game back as
// a fresh process has it: the frame-loop hub, the audio controller, the asset helper, the
// download queue, the library list, the server client's statics, configuration and secrets,
// events held by classes, the player loop, time, input, screen, paths and clocks, and the rest
// that docs/DESIGN-NOTES.md lists. Every test binary installs it around each test (TestMain.cpp),
// before the fixture is made and after it is gone, so that a test binary passes whole and in
// any order. A new holder of class-wide state adds its reset to ResetAll.
class ClassWideStateReset : public ::testing::EmptyTestEventListener {
public:
    // No engine Application may live while it runs.
    static void ResetAll();

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace testsupport
