/*
 * Tests the device and system facts the game reports, from the Android classes over the plug-in
 * calls up to the static facades OperatingSystem and Hardware. A RecordingBridge stands in for
 * Java: tests script answers or failures by class and method name, run the code, and look at the
 * recorded calls. The installed bridge is shared by the process, so each fixture installs its own
 * and takes it away again. Base classes without a platform and the fixed answers of other
 * platforms are covered without a bridge.
 */
#include "core/device/AndroidHardwareInfo.h"
#include "core/device/AndroidOSInfo.h"
#include "core/device/Hardware.h"
#include "core/device/HardwareInfo.h"
#include "core/device/OSInfo.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/FreshProcess.h"
#include "platform/android/DesktopDeviceInfo.h"
#include "platform/android/EnginePlayer.h"
#include "platform/android/JavaException.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/Log.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using android::JavaCall;
using android::JavaRef;
using android::JavaValue;
using android::RecordingBridge;
using testsupport_core::RunInFreshProcess;
using vornhald::device::AndroidHardwareInfo;
using vornhald::device::AndroidOSInfo;
using vornhald::device::Hardware;
using vornhald::device::OperatingSystem;
using vornhald::device::OSInfo;

// Scripted answers and recorded calls are looked up by this class name.
constexpr const char* kPlugin = AndroidOSInfo::PLUGIN_CLASS;

class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        bridge_->SetPackageInfo({"org.example.game", "1.4.2", 57});
        android::Bridge::Install(bridge_);
    }
    void TearDown() override { android::Bridge::Install(nullptr); }

    // The fixture keeps its own share of the bridge, to script it and read its calls while it is
    // installed.
    std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
};

TEST_F(DeviceTest, TheGameVersionJoinsVersionNameAndCodeFromThePlugin) {
    const AndroidOSInfo info;
    EXPECT_EQ(info.BundleVersion(), "1.4.2");
    EXPECT_EQ(info.VersionCode(), "57");
    EXPECT_EQ(info.GameVersion(), "1.4.2.57");
    // The plug-in gets the hosting activity.
    const auto calls = bridge_->CallsTo(kPlugin, "GetVersionCode");
    // Stops the test before calls[0] is read from an empty list.
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls[0].args.size(), 1u);
    // Compares the reference itself, so passing another object of the activity's class would not
    // do.
    EXPECT_EQ(calls[0].args[0].As<JavaRef>(), bridge_->CurrentActivity());
    EXPECT_EQ(calls[0].kind, JavaCall::Kind::CallStatic);
}

TEST_F(DeviceTest, FixedAndEngineFactsOfTheAndroidBuild) {
    const AndroidOSInfo info;
    EXPECT_EQ(info.Name(), "OstrelleOS");
    EXPECT_EQ(info.ExternalPlatformName(), "ot");
    EXPECT_EQ(info.SystemVersion(), "");
    EXPECT_EQ(info.SdkVersion(), android::DesktopDeviceInfo::API_LEVEL);
    // Width and height joined by an x, for example 1920x1080.
    EXPECT_THAT(info.Resolution(), testing::MatchesRegex("[0-9]+x[0-9]+"));
    for (const auto& fact :
         {info.Version(), info.DeviceModel(), info.EngineVersion(), info.SystemLanguage()}) {
        EXPECT_FALSE(fact.empty());
        // The base class answers with this text, so a match would mean that the Android class does
        // not supply the fact itself.
        EXPECT_NE(fact, OSInfo::NOT_AVAILABLE);
    }
}

TEST_F(DeviceTest, EveryReadAsksThePluginAfresh) {
    float volume = 0.25f;
    bridge_->Answer(kPlugin, "GetSystemVolume", [&](const JavaCall&) {
        // The volume rises before it is returned, so the first read gives 0.5 and the second 0.75.
        // A cached value would give 0.5 twice.
        volume += 0.25f;
        return JavaValue(volume);
    });
    const AndroidOSInfo info;
    EXPECT_FLOAT_EQ(info.SystemVolume(), 0.5f);
    EXPECT_FLOAT_EQ(info.SystemVolume(), 0.75f);
}

// The exception has to pass through unchanged; it must not be turned into the "n/a" of a platform
// without the fact.
TEST_F(DeviceTest, PluginFailuresReachTheCaller) {
    bridge_->Fail(kPlugin, "APIVersion", "java.lang.NoClassDefFoundError: DeviceInfoDelegate");
    bridge_->Fail(kPlugin, "UsedRamMemory", "java.lang.NoClassDefFoundError: DeviceInfoDelegate");
    EXPECT_THROW(AndroidOSInfo().SdkVersion(), android::JavaException);
    EXPECT_THROW(AndroidHardwareInfo().UsedRamMemory(), android::JavaException);
}

// Uses the base classes directly: texts are "n/a", numbers are zero, and no bridge is needed.
TEST(OSInfoTest, APlatformWithoutImplementationAnswersNotAvailable) {
    const OSInfo info;
    for (const auto& text :
         {info.VersionCode(), info.Name(), info.ExternalPlatformName(), info.Version(),
          info.BundleVersion(), info.SystemVersion(), info.SystemLanguage(), info.DeviceModel(),
          info.Resolution(), info.EngineVersion(), info.GameVersion()}) {
        EXPECT_EQ(text, "n/a");
    }
    EXPECT_EQ(info.SdkVersion(), 0);
    EXPECT_EQ(info.SystemVolume(), 0.0f);
    EXPECT_EQ(vornhald::device::HardwareInfo().UsedRamMemory(), "n/a");
}

// No bridge is installed by the test, so the facade has to come up with the version name and code
// the build was compiled with.
TEST(OperatingSystemFacadeTest, AnswersWithTheVersionsOfThisBuild) {
    RunInFreshProcess([] {
        EXPECT_EQ(OperatingSystem::GameVersion(), std::string(KESTRUNE_BUNDLE_VERSION) + "." +
                                                      std::to_string(KESTRUNE_VERSION_CODE));
        // Compared as numbers, so the text must at least start with one; stoi throws if it does
        // not.
        EXPECT_EQ(std::stoi(OperatingSystem::VersionCode()), KESTRUNE_VERSION_CODE);
        EXPECT_EQ(OperatingSystem::ExternalPlatformName(), "ot");
        // The size carries exactly one decimal, for example "12.3 MB".
        EXPECT_THAT(Hardware::UsedRamMemory(), testing::MatchesRegex("[0-9]+\\.[0-9] MB"));
    });
}

// The counterpart of the test above: a bridge is already installed by SetUp, and the facade must
// use its package instead of the build's own version.
TEST_F(DeviceTest, TheFacadeKeepsAPackageThatATestDescribed) {
    RunInFreshProcess([] { EXPECT_EQ(OperatingSystem::GameVersion(), "1.4.2.57"); });
}

// Needs the engine as well as the bridge, because the warnings are read from the engine's log. The
// bridge is installed after the engine starts and removed before it stops.
class AdvertisingIdTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        android::Bridge::Install(bridge_);
    }
    void TearDown() override {
        android::Bridge::Install(nullptr);
        EngineTest::TearDown();
    }

    // Leaves out other kinds of log lines, so the tests can compare the complete list of warnings.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& line : logged()) {
            if (line.type == engine::LogType::Warning) warnings.push_back(line.text);
        }
        return warnings;
    }

    std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
};

constexpr const char* kAdvertisingClient =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient";

// Nothing is scripted for the advertising client, so the call fails with a NoSuchMethodError. The
// caller gets an empty id and no exception.
TEST_F(AdvertisingIdTest, WithoutTheServiceTheIdIsEmptyAndAWarningSaysWhy) {
    EXPECT_EQ(OperatingSystem::Android::RequestAdvertisingIdentifier(), "");
#ifdef VH_LOG_ENABLE
    // Expects exactly one warning, opening with a time in brackets such as [0.25s]. It is checked
    // only in builds that define VH_LOG_ENABLE, while the empty id is required in all builds.
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::MatchesRegex(
                                "\\[[0-9.]+s\\] RequestAdvertisingIdentifier NotAvailable, "
                                "description=java.lang.NoSuchMethodError: .*")));
#endif
}

TEST_F(AdvertisingIdTest, TheServiceGivesTheId) {
    // Two calls lead to the id: the client returns this info object, and getId is then answered
    // for the object's class.
    const JavaRef info = bridge_->NewObject("com.google.android.gms.ads.identifier.Info");
    bridge_->Answer(kAdvertisingClient, "getAdvertisingIdInfo", JavaValue(info));
    bridge_->Answer(info.className, "getId", JavaValue("38400000-8cf0-11bd-b23e-10b96e40000d"));
    EXPECT_EQ(OperatingSystem::Android::RequestAdvertisingIdentifier(),
              "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AdvertisingIdTest, ANullInfoIsAFailureToo) {
    // The call itself succeeds but returns a Java null, which must not be followed to getId.
    bridge_->Answer(kAdvertisingClient, "getAdvertisingIdInfo", JavaValue());
    EXPECT_EQ(OperatingSystem::Android::RequestAdvertisingIdentifier(), "");
}

// Builds the chain the lookup walks: the activity gives the package manager, that gives a list,
// and the list gives its size and its entries by index. The name is read from a field of each
// entry.
TEST_F(DeviceTest, AnAppIsInstalledWhenAPackageHasExactlyItsName) {
    const JavaRef manager = bridge_->NewObject("android.content.pm.PackageManager");
    const JavaRef list = bridge_->NewObject("java.util.List");
    std::vector<JavaRef> packages;
    for (const char* name : {"com.example.mail", "com.example.Game"}) {
        packages.push_back(bridge_->NewObject("android.content.pm.PackageInfo"));
        // packageName is a field of the Java class, so it is set on the object and not scripted as
        // a method answer.
        android::JavaObject(packages.back()).Set("packageName", name);
    }
    bridge_->Answer(android::EnginePlayer::ACTIVITY_CLASS_NAME, "getPackageManager",
                    JavaValue(manager));
    bridge_->Answer(manager.className, "getInstalledPackages", JavaValue(list));
    // A Java int has 32 bits, so the size is narrowed to that type.
    bridge_->Answer(list.className, "size", JavaValue(static_cast<std::int32_t>(packages.size())));
    bridge_->Answer(list.className, "get", [&](const JavaCall& call) {
        // Using at() makes an index beyond the two packages throw instead of reading past the end.
        return JavaValue(packages.at(call.args.at(0).As<std::int32_t>()));
    });
    EXPECT_TRUE(OperatingSystem::Android::IsAppInstalled("com.example.Game"));
    // Differs from an installed name only in the case of one letter.
    EXPECT_FALSE(OperatingSystem::Android::IsAppInstalled("com.example.game"));
    // The beginning of both installed names, which must not count as a match.
    EXPECT_FALSE(OperatingSystem::Android::IsAppInstalled("com.example"));
}

TEST(OtherPlatformsTest, AnswerTheirFixedValues) {
    EXPECT_FALSE(OperatingSystem::Windows::IsWSAPlayer());
    EXPECT_TRUE(OperatingSystem::iOS::CanOpenUrl("https://example.org"));
    EXPECT_EQ(OperatingSystem::WebGl::BrowserName(), "");
    EXPECT_EQ(OperatingSystem::WebGl::BrowserVersion(), "");
}

}  // namespace
