/*
 * Checks the mail link that Feedback::OpenOmnidesk builds from the support data and a text by the
 * caller, and the way it is opened. Most tests read the finished link back from the fake Android
 * system; the last one looks at the Java calls that carried it.
 */
#include "core/device/EngineSystemInfo.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/feedback/Feedback.h"
#include "platform/engine/web/WebForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

class FeedbackTest : public testsupport_core::PluginTest {
protected:
    static Feedback::SupportData Data() {
        Feedback::SupportData data;
        data.ProjectName = "kestrune";
        data.MailAddress = "support@example.com";
        data.MailSubject = "Help me";
        data.PlayerLocale = "en";
        data.PlayerId = "u42";
        data.ExternalPlatformName = "ot";
        data.GameVersion = "1.4.2.57";
        return data;
    }

    // Checks that exactly one link was opened. An ASSERT cannot be used in a function that returns
    // a value, so an empty list is handled separately and never reaches back().
    std::string OpenedUrl() {
        const auto urls = androidSystem.OpenedUrls();
        EXPECT_EQ(urls.size(), 1u);
        return urls.empty() ? "" : urls.back();
    }

    // The model depends on the machine that runs the test, so it is read and escaped here instead
    // of being written out.
    static std::string Device() {
        return engine::WebForm::Escape(device::EngineSystemInfo::DeviceModel());
    }
};

TEST_F(FeedbackTest, OpensAMailWithTheSubjectAndTheSupportFactsInTheBody) {
    Feedback::OpenOmnidesk(Data(), "It crashed");
    // %0a is a line break and %3d an equals sign, so the body reads as one "name=value" per line
    // between two rules, with the caller's text first.
    const std::string expectedBody =
        "_____________%0aIt%20crashed%0aLocale%3den%0aPlatformId%3du42%0aPlatform%3dot%0a"
        "Device%3d" +
        Device() + "%0aBuild%3d1.4.2.57%0a_____________";
    EXPECT_EQ(OpenedUrl(), "mailto:support@example.com?subject=Help%20me&body=" + expectedBody);
}

// Form encoding writes a space as a plus, which a mail link would show as a plus. Spaces therefore
// have to become %20 and a real plus %2b: "a+b c" turns into "a%2bb%20c", and no bare plus or
// space is left in the link.
TEST_F(FeedbackTest, SpacesBecomePercentTwentyAndAPlusKeepsItsOwnCode) {
    auto data = Data();
    data.MailSubject = "a+b c";
    Feedback::OpenOmnidesk(data, "1 + 1");
    const std::string url = OpenedUrl();
    EXPECT_NE(url.find("?subject=a%2bb%20c&body="), std::string::npos) << url;
    EXPECT_NE(url.find("%0a1%20%2b%201%0aLocale"), std::string::npos) << url;
    EXPECT_EQ(url.find('+'), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
}

// The line for the caller's text is kept even when the text is empty, hence two line breaks in a
// row before Locale.
TEST_F(FeedbackTest, WithoutAPrefixTheBodyHasAnEmptySecondLine) {
    Feedback::OpenOmnidesk(Data(), "");
    const std::string url = OpenedUrl();
    EXPECT_NE(url.find("&body=_____________%0a%0aLocale%3den%0a"), std::string::npos) << url;
}

TEST_F(FeedbackTest, TheMailIsAViewIntentStartedFromTheActivity) {
    Feedback::OpenOmnidesk(Data(), "");
    const auto started = bridge->CallsTo("android.app.Activity", "startActivity");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].target, bridge->CurrentActivity());
    // "<init>" is the name under which the bridge records a constructor call. One intent is made,
    // and its action is the first argument.
    const auto intents = bridge->CallsTo("android.content.Intent", "<init>");
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].args[0].As<std::string>(), "android.intent.action.VIEW");
}

}  // namespace
}  // namespace vornhald::plugins
