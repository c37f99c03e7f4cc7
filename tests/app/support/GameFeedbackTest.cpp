/*
 * Checks the texts that carry a player's feedback out of the game: the mailto link that
 * GameFeedback opens, and the page link and mail body built from an Omnidesk record. The fixture
 * reads the mail link back from the list of URLs opened on androidSystem, so a test calls Open
 * before it looks.
 */
#include "app/support/GameFeedback.h"
#include "core/device/OperatingSystem.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/feedback/Omnidesk.h"
#include "core/plugins/feedback/OmnideskBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::support {
namespace {

using vornhald::plugins::Omnidesk;
using vornhald::plugins::OmnideskBuilder;

class GameFeedbackTest : public testsupport_core::PluginTest {
protected:
    std::string OpenedUrl() {
        const auto urls = androidSystem.OpenedUrls();
        // An EXPECT lets the helper go on after a failure, so the next line still has to guard
        // back() against an empty list.
        EXPECT_EQ(urls.size(), 1u);
        return urls.empty() ? "" : urls.back();
    }
};

TEST_F(GameFeedbackTest, MailsTheConfiguredSupportWithThePlayersFacts) {
    GameFeedback::Init("de", "77");
    GameFeedback::Open("Two stars");
    const std::string url = OpenedUrl();
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(url.rfind("mailto:support@ravelmoor.invalid?subject=Ravelmoor&body=", 0), 0u) << url;
    // In the link %0a is a line break, %20 a space and %3d an equals sign, so the line Locale=de
    // appears as Locale%3dde.
    EXPECT_NE(url.find("%0aTwo%20stars%0aLocale%3dde%0aPlatformId%3d77%0aPlatform%3d" +
                       vornhald::device::OperatingSystem::ExternalPlatformName() + "%0a"),
              std::string::npos)
        << url;
    EXPECT_NE(url.find("Build%3d" + vornhald::device::OperatingSystem::GameVersion()),
              std::string::npos)
        << url;
}

TEST_F(GameFeedbackTest, BeforeInitTheMailCarriesEmptyFacts) {
    GameFeedback::Open("");
    // Both lines stay in the mail, with nothing after their equals signs.
    EXPECT_NE(OpenedUrl().find("%0a%0aLocale%3d%0aPlatformId%3d%0a"), std::string::npos);
}

TEST(OmnideskTest, TheBuilderCarriesEveryFactToTheRecordAndItsPageLink) {
    const Omnidesk omnidesk = OmnideskBuilder()
                                  .SetLocale("en")
                                  .SetPlatformID("42")
                                  .SetPlatform("an")
                                  .SetProjectName("ravelmoor")
                                  .SetDevice("Pixel 9")
                                  .SetBuild("1.2.3");
    // Values go into the page link as given, and mobile=1 is added without a setter for it.
    EXPECT_EQ(omnidesk.GetRequestURL("help.example"),
              "https://help.example/site/support.index/?locale=en&platformId=42&platform=an"
              "&project=ravelmoor&device=Pixel 9&build=1.2.3&mobile=1");
    // The body is plain text with real line breaks, and it leaves the project name out.
    EXPECT_EQ(omnidesk.GetMailBody("hi"),
              "_____________\nhi\nLocale=en\nPlatformId=42\nPlatform=an\nDevice=Pixel 9\n"
              "Build=1.2.3\n_____________");
}

}  // namespace
}  // namespace kestrune::support
