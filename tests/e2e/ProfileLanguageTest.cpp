// The real client process against the real development server process: the profile's language
// button leads to the language window, which lists every shipped language; a confirmed choice
// ends the session, and the next start shows the game in that language, down to the library
// texts the server hands out for it, until the player switches back.

#include "ClientLog.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

// From the game's collections into the profile, then the language window over it.
constexpr const char* ToProfile = R"(wait 3
click App/Canvas/GameParent/Game/ProfilePanel/Button
wait-active App/Canvas/Profile 10
wait 1
)";
constexpr const char* ToLanguages = R"(click App/Canvas/Profile/LanguageBtn
wait-active App/Canvas/Language 10
wait 1
)";
// A later start of the player, into the game.
constexpr const char* Again = "wait-active App/Canvas/GameParent/Game/Collections 60\n";

// Picks the language and confirms: the windows close and the client quits before the script
// ends.
std::string Choose(const std::string& key) {
    return "click App/Canvas/Language/Grid/LanguageBtn_" + key +
           "\nwait-active App/Canvas/Confirm 10\nwait 1\nclick App/Canvas/Confirm/OkBtn\nwait 10\n";
}

class ProfileLanguageTest : public SessionTest {
protected:
    // Whether the client fetched a static file whose path holds `part`.
    bool Fetched(const std::string& part) const {
        for (const auto& entry : server->LogEntries()) {
            if (entry.value("path", std::string()).find(part) != std::string::npos &&
                entry.value("status", 0) == 200)
                return true;
        }
        return false;
    }

    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            WithFinishedTutorial(fixtures);
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
        });
    }
};

TEST_F(ProfileLanguageTest, ASecondLanguageTakesOverAfterTheRestartAndBack) {
    // Both languages are offered, English as the current one.
    const auto offered = RunClient("first", std::string(FirstRun) + ToProfile + ToLanguages);
    ASSERT_EQ(offered.status, 0) << offered.err;
    EXPECT_TRUE(CleanLog(offered.err));
    EXPECT_EQ(TextOf(offered.out, "Language/Grid/LanguageBtn_en/Graphic/Text"), "English")
        << offered.out;
    EXPECT_EQ(TextOf(offered.out, "Language/Grid/LanguageBtn_de/Graphic/Text"), "Deutsch")
        << offered.out;
    EXPECT_EQ(TextOf(offered.out, "Profile/Title"), "Profile") << offered.out;
    EXPECT_EQ(LineOf(offered.out, "Language/Grid/LanguageBtn_en").find("interactable"),
              std::string::npos)
        << "the current language is no choice";

    // The confirmed choice ends the session before the script does.
    const auto chosen =
        RunClient("choose", std::string(Again) + ToProfile + ToLanguages + Choose("de"));
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_TRUE(CleanLog(chosen.err));
    EXPECT_FALSE(Shows(chosen.out, "Profile")) << chosen.out;

    // The next start plays in German: the game library of that language came from the server.
    const auto german = RunClient("german", std::string(Again) + ToProfile + ToLanguages);
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_TRUE(CleanLog(german.err));
    EXPECT_EQ(TextOf(german.out, "Profile/Title"), "Profil") << german.out;
    EXPECT_EQ(TextOf(german.out, "Profile/LanguageBtn/Graphic/Text"), "Deutsch") << german.out;
    EXPECT_EQ(TextOf(german.out, "Language/Title"), "Sprache") << german.out;
    EXPECT_TRUE(Fetched("/library/de/")) << german.err;

    // And back.
    const auto back =
        RunClient("back", std::string(Again) + ToProfile + ToLanguages + Choose("en"));
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_TRUE(CleanLog(back.err));
    const auto english = RunClient("english", std::string(Again) + ToProfile);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_TRUE(CleanLog(english.err));
    EXPECT_EQ(TextOf(english.out, "Profile/Title"), "Profile") << english.out;
    EXPECT_EQ(TextOf(english.out, "Profile/LanguageBtn/Graphic/Text"), "English") << english.out;
}

}  // namespace
}  // namespace kestrune::e2e
