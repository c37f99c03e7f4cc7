// The real client process against the real development server process: the profile, the news
// and the language windows left by the back key and by a tap on the dim layer, each time with
// the screen below usable afterwards (the HUD takes the next tap, the next window opens).

#include "ClientLog.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kestrune::e2e {
namespace {

constexpr const char* kWaysOutBadge = "App/Canvas/GameParent/Game/ProfilePanel/Button";

// Opens the profile from the HUD's badge, past its show animation.
std::string OpenProfileFromBadge() {
    return std::string("click ") + kWaysOutBadge + "\nwait-active App/Canvas/Profile 10\nwait 1\n";
}

// How many times the log says a window of that name was loaded: each opening loads a new one.
std::size_t WindowsOpened(const std::string& log, const std::string& window) {
    const std::string line = "UiFactory.LoadAssetAsync " + window + "\n";
    std::size_t count = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

class WindowWaysOutTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixturesWithNothingWaiting();
    }
};

TEST_F(WindowWaysOutTest, TheBackKeyAndTheDimLayerLeaveTheProfileNewsAndLanguageWindows) {
    const std::string script =
        std::string(FirstRun) + "wait 3\n" +
        // The back key closes the profile; then the news of the day comes, and the back key
        // closes it too; the badge below takes the next tap.
        OpenProfileFromBadge() + "key Escape\nwait-active App/Canvas/NewsWindow 10\nwait 1\n" +
        "key Escape\nwait 1\n" + OpenProfileFromBadge() +
        // A tap beside the window lands on the dim layer (the badge is not covered by the
        // window, only by the dim layer): the profile goes, and the badge opens it again.
        "click " + kWaysOutBadge + "\nwait 1\n" + OpenProfileFromBadge() +
        // The back key closes only the language window over the profile, which stays usable:
        // its close button closes it.
        "click App/Canvas/Profile/LanguageBtn\nwait-active App/Canvas/Language 10\nwait 1\n"
        "key Escape\nwait 1\n"
        "click App/Canvas/Profile/CloseBtn\nwait 1\n";
    const auto run = RunClient("ways-out", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(CleanLog(run.err));

    // Each opening was a new window: none stayed behind to take a tap meant for another.
    EXPECT_EQ(WindowsOpened(run.err, "Profile"), 3u) << run.err;
    EXPECT_EQ(WindowsOpened(run.err, "Language"), 1u) << run.err;
    EXPECT_EQ(WindowsOpened(run.err, "NewsWindow"), 1u) << run.err;
    // The back key never reached the screen below (which asks whether to leave the game).
    EXPECT_EQ(WindowsOpened(run.err, "GameExit"), 0u) << run.err;
    EXPECT_FALSE(Shows(run.out, "Profile")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Language")) << run.out;
    EXPECT_FALSE(Shows(run.out, "NewsWindow")) << run.out;
    EXPECT_FALSE(Shows(run.out, "GameExit")) << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
}

}  // namespace
}  // namespace kestrune::e2e
