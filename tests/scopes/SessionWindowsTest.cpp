/*
 * Checks that asking for a window the manager can't open yet leaves the session without a current
 * window.
 */
#include "player/CharactersData.h"
#include "scopes/SessionWindows.h"
#include "support/EngineFixture.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// A window the windows manager cannot open yet is only written to the log.
class SessionWindowsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SessionWindows::Services services;
        // The manager is the one service filled in; the others keep their defaults, so a test that
        // needs another has to add it here.
        services.manager = std::make_shared<ui::WindowsManager>();
        windows = std::make_shared<SessionWindows>(std::move(services));
    }
    void TearDown() override {
        // Released before the engine fixture goes down.
        windows.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<SessionWindows> windows;
};

TEST_F(SessionWindowsTest, AWindowNotBuiltYetOpensNothing) {
    windows->ShowDungeonLeagues();
    EXPECT_FALSE(windows->HasCurrentWindow());
}

}  // namespace
}  // namespace kestrune
