/*
 * Checks that the session's window opener calls its caller back when a requested window cannot be
 * opened. A real windows manager is the one service supplied, and each case opens a different
 * window through a common function shape. The callback must have run by the time the call returns,
 * and no window may be left as the current one.
 */
#include "app/scopes/SessionWindows.h"
#include "player/CharactersData.h"
#include "server/responses/ResponseEvent.h"
#include "support/EngineFixture.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// A window the windows manager has no opener for yet must not leave its caller waiting: the
// level-up queue, the news chain and the offers' previews go on at once.
class SessionWindowsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SessionWindows::Services services;
        services.manager = std::make_shared<ui::WindowsManager>();
        windows = std::make_shared<SessionWindows>(std::move(services));
    }
    void TearDown() override {
        windows.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<SessionWindows> windows;
};

TEST_F(SessionWindowsTest, AWindowNotBuiltYetCallsItsCallerBackAtOnce) {
    struct Case {
        const char* window;
        // The three methods take different arguments, so each case wraps its own call and exposes
        // just the windows object and the callback.
        std::function<void(SessionWindows&, std::function<void()>)> open;
    };
    // Declared before the cases because the preview lambda holds it by reference and must not
    // outlive it.
    const CharactersData::Character card;
    const std::vector<Case> cases = {
        {"UserLevelUp",
         [](SessionWindows& w, std::function<void()> done) {
             w.ShowUserLevelUp(ResponseEvent{}, std::move(done));
         }},
        {"News",
         [](SessionWindows& w, std::function<void()> done) {
             w.ShowNewsWindow(nullptr, true, std::move(done));
         }},
        {"CharacterPreview",
         [&card](SessionWindows& w, std::function<void()> done) {
             w.ShowCharacterPreview("card.png", card, std::move(done));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        int calls = 0;
        c.open(*windows, [&calls] { ++calls; });
        // No frames are run before this check. Zero calls would leave a queue stuck, and two would
        // advance it twice for one window.
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(windows->HasCurrentWindow());
}

}  // namespace
}  // namespace kestrune
