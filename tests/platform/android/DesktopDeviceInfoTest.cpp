/*
 * Exercises DesktopDeviceInfo the way Java-facing code reaches it: by class name, member name and
 * arguments through JavaClass static calls. The fixture installs a RecordingBridge before each
 * test body and removes it afterwards, and the bridge supplies both the package info and the
 * current activity passed as an argument. The locale cases at the end call the static helper
 * directly and need no bridge.
 */
#include "platform/android/DesktopDeviceInfo.h"

#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/RecordingBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using android::Bridge;
using android::DesktopDeviceInfo;
using android::JavaClass;
using android::JavaException;
using android::JavaObject;
using android::RecordingBridge;

class DesktopDeviceInfoTest : public testing::Test {
protected:
    void SetUp() override { Bridge::Install(bridge_); }
    void TearDown() override { Bridge::Install(nullptr); }

    JavaObject activity() const { return JavaObject(bridge_->CurrentActivity()); }

    // GoogleTest builds a fresh fixture for each test, so package info set by one test is gone in
    // the others.
    std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
    // Constructed before SetUp installs the bridge, so its calls have to find the bridge when they
    // are made.
    JavaClass plugin_{DesktopDeviceInfo::CLASS_NAME};
};

TEST_F(DesktopDeviceInfoTest, AnswersThePackageItDescribes) {
    bridge_->SetPackageInfo({"org.example.game", "1.4.2", 57});
    EXPECT_EQ(plugin_.CallStatic<std::int32_t>("GetVersionCode", activity()), 57);
    EXPECT_EQ(plugin_.CallStatic<std::string>("GetBundleVersion", activity()), "1.4.2");
}

TEST_F(DesktopDeviceInfoTest, WithoutAPackageTheVersionsAreNotFound) {
    // No package was set on this bridge, and both lookups must raise instead of answering 0 or an
    // empty string.
    EXPECT_THROW(plugin_.CallStatic<std::int32_t>("GetVersionCode", activity()), JavaException);
    EXPECT_THROW(plugin_.CallStatic<std::string>("GetBundleVersion", activity()), JavaException);
}

TEST_F(DesktopDeviceInfoTest, AnswersTheMachinesValues) {
    EXPECT_EQ(plugin_.CallStatic<std::int32_t>("APIVersion"), DesktopDeviceInfo::API_LEVEL);
    EXPECT_FLOAT_EQ(plugin_.CallStatic<float>("GetSystemVolume", activity()), 1.0f);
    // The expected language is computed from the process locale, so the test does not depend on
    // the machine's settings.
    EXPECT_EQ(plugin_.CallStatic<std::string>("GetSystemLanguage"),
              DesktopDeviceInfo::LanguageOfLocale(DesktopDeviceInfo::ProcessLocale()));
    // The amount varies from run to run, so only the form is fixed: digits, a point, one decimal
    // and the unit, as in "512.3 MB".
    EXPECT_THAT(plugin_.CallStatic<std::string>("UsedRamMemory"),
                testing::MatchesRegex("[0-9]+\\.[0-9] MB"));
}

TEST_F(DesktopDeviceInfoTest, AWrongArgumentCountIsAMissingMethod) {
    EXPECT_THROW(plugin_.CallStatic<std::int32_t>("APIVersion", activity()), JavaException);
    EXPECT_THROW(plugin_.CallStatic<float>("GetSystemVolume"), JavaException);
}

TEST(DesktopDeviceInfoLocaleTest, TakesTheLanguageOfTheLocaleName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language ends at the first '_', '-', '@' or '.', and is lower-cased, so "RU_ru" gives
    // "ru". "C", "POSIX" and the empty name carry no language and fall back to "en", also when an
    // encoding follows, as in "C.UTF-8".
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"en_US", "en"},    {"fr", "fr"},
        {"pt-BR", "pt"},       {"sr@latin", "sr"}, {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"},  {"", "en"},
        {"RU_ru", "ru"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopDeviceInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
    }
}

}  // namespace
