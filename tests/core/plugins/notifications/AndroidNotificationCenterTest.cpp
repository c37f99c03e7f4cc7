/*
 * Checks what the notification center sends to its Java plugin, by inspecting recorded bridge
 * calls and the extras of the intents it builds. Initialize comes first: it passes the current
 * activity to a static plugin method and keeps the returned center object, which is the target of
 * the later instance calls. Scheduling takes two steps, building an intent on that object and then
 * passing it to a static method. The main fixture initializes the center before each test, while a
 * second fixture leaves that out to show that the operations then throw.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/notifications/AndroidNotification.h"
#include "core/plugins/notifications/AndroidNotificationCenter.h"
#include "core/plugins/notifications/AndroidNotificationChannel.h"
#include "platform/android/JavaException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

using android::JavaRef;
using android::JavaType;

constexpr const char* kCenter = AndroidNotificationCenter::PLUGIN_CLASS;

// Compares two Java values by type first, then by content. Only the three types found in the
// intent extras are supported; a pair of any other type counts as different even when equal, so a
// new kind of extra needs its own case here.
bool SameValue(const android::JavaValue& a, const android::JavaValue& b) {
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
        case JavaType::Int: return a.As<std::int32_t>() == b.As<std::int32_t>();
        case JavaType::Bool: return a.As<bool>() == b.As<bool>();
        case JavaType::String: return a.As<std::string>() == b.As<std::string>();
        default: return false;
    }
}

class AndroidNotificationCenterTest : public testsupport_core::PluginTest {
protected:
    void SetUp() override {
        // The base setup goes first because it provides the bridge that Initialize calls into.
        PluginTest::SetUp();
        center.Initialize();
    }

    // Returns the single recorded call of a plugin method and reports a failure if there are none
    // or several. ASSERT can't be used in a function that returns a value, so the test carries on:
    // with no call it gets an empty JavaCall, with several the last one. Callers that index args
    // should therefore check the size first.
    android::JavaCall OnlyCall(const char* member) {
        const auto calls = bridge->CallsTo(kCenter, member);
        EXPECT_EQ(calls.size(), 1u) << member;
        return calls.empty() ? android::JavaCall{} : calls.back();
    }

    AndroidNotificationCenter center;
};

// InitializeImpl is static and gets the activity as its only argument. The two cancel calls then
// prove that its result was kept, since they are made on that very object.
TEST_F(AndroidNotificationCenterTest, InitializeKeepsTheCenterThePluginMadeForTheActivity) {
    const auto init = OnlyCall("InitializeImpl");
    EXPECT_EQ(init.kind, android::JavaCall::Kind::CallStatic);
    ASSERT_EQ(init.args.size(), 1u);
    EXPECT_EQ(init.args[0].As<JavaRef>(), bridge->CurrentActivity());

    center.CancelPendingNotification(7);
    center.CancelDisplayedNotifications();
    const auto cancel = OnlyCall("CancelPendingNotification");
    EXPECT_EQ(cancel.target, androidSystem.NotificationCenter());
    EXPECT_EQ(cancel.args[0].As<std::int32_t>(), 7);
    EXPECT_EQ(OnlyCall("CancelDisplayedNotifications").target, androidSystem.NotificationCenter());
}

TEST_F(AndroidNotificationCenterTest, ANewChannelVibratesAndLightsWithTheGamesPattern) {
    const AndroidNotificationChannel channel("reminders", "Reminders", EImportance::High);
    EXPECT_TRUE(channel.EnableLights);
    EXPECT_TRUE(channel.EnableVibration);
    // The pattern is set by the channel's constructor, not by the test, and must reach Java
    // unchanged as the sixth argument.
    EXPECT_EQ(channel.VibrationPattern,
              (std::vector<std::int32_t>{100, 200, 300, 400, 500, 400, 300, 200, 400}));

    center.RegisterChannel(channel);
    const auto call = OnlyCall("RegisterChannel");
    EXPECT_EQ(call.target, androidSystem.NotificationCenter());
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(call.args[0].As<std::string>(), "reminders");
    EXPECT_EQ(call.args[1].As<std::string>(), "Reminders");
    // High travels as the integer 4; the enum itself isn't passed to Java.
    EXPECT_EQ(call.args[2].As<std::int32_t>(), 4);
    EXPECT_TRUE(call.args[3].As<bool>());
    EXPECT_TRUE(call.args[4].As<bool>());
    EXPECT_EQ(call.args[5].As<std::vector<std::int32_t>>(), channel.VibrationPattern);
}

TEST_F(AndroidNotificationCenterTest, AnImportanceAndroidDoesNotDefineIsRegisteredAsDefault) {
    struct Case {
        std::int32_t given;
        std::int32_t registered;
    };
    // The values 0, 2, 3 and 4 pass through unchanged. The gap at 1 and the values outside the
    // range, 5 and -1, all become 3.
    for (const Case c :
         {Case{0, 0}, Case{1, 3}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 3}, Case{-1, 3}}) {
        SCOPED_TRACE(c.given);
        // OnlyCall insists on a single recorded call, so the call of the previous round has to go
        // first.
        bridge->ClearCalls();
        center.RegisterChannel({"id", "name", static_cast<EImportance>(c.given)});
        EXPECT_EQ(OnlyCall("RegisterChannel").args[2].As<std::int32_t>(), c.registered);
    }
}

// The id is checked before the name: with both empty, the error speaks of the id.
TEST_F(AndroidNotificationCenterTest, AChannelWithoutIdOrNameIsRefused) {
    struct Case {
        std::string id;
        std::string name;
        std::string error;
    };
    for (const Case& c :
         {Case{"", "Name", "Cannot register notification channel, the channel Id is not set"},
          Case{"", "", "Cannot register notification channel, the channel Id is not set"},
          Case{"id", "", "Cannot register notification channel, the channel Name is not set"}}) {
        try {
            center.RegisterChannel({c.id, c.name, EImportance::Default});
            ADD_FAILURE() << "no error for id '" << c.id << "' name '" << c.name << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
    // The refusal happens before anything is sent to Java, so none of the three attempts left a
    // call behind.
    EXPECT_TRUE(bridge->CallsTo(kCenter, "RegisterChannel").empty());
}

TEST_F(AndroidNotificationCenterTest, TheIntentCarriesEveryFieldInOrderWithItsKeyAndType) {
    AndroidNotification n;
    n.Id = 12;
    n.ChannelId = "reminders";
    n.Title = "Energy is full";
    n.TextContent = "Come back";
    n.SmallIcon = "icon_small";
    n.LargeIcon = "icon_large";
    n.TimeToWait = 3600;
    n.ShowInterval = 86400;
    n.EnableLog = true;
    n.NoClearFlag = false;
    // Opaque red packs to 0xFFFF0000. Java receives it as a signed 32-bit integer, which is why
    // the table below expects -65536.
    n.Color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    n.UseCustomSmallView = true;
    n.UseTextWithCustomSmallView = false;
    n.UseLargeIconWithCustomSmallView = true;
    n.SmallView = "view";
    n.SmallViewBackground = "bg";
    n.SmallViewBackgroundElement = "bgElement";
    n.SmallViewIconElement = "iconElement";
    n.SmallViewTitleElement = "titleElement";
    n.SmallViewDescriptionElement = "descriptionElement";

    const auto intent = center.CreateNotificationIntent(n);
    EXPECT_EQ(OnlyCall("CreateNotificationIntent").target, androidSystem.NotificationCenter());
    // The extras come back as a list in the order they were put, so the comparison covers order as
    // well as keys, types and values. A field added to the intent must be added to the table at
    // the same position.
    const auto extras = androidSystem.ExtrasOf(intent.Ref());

    struct Expected {
        std::string key;
        JavaType type;
        android::JavaValue value;
    };
    const std::vector<Expected> expected = {
        {"id", JavaType::Int, std::int32_t{12}},
        {"channelId", JavaType::String, "reminders"},
        {"title", JavaType::String, "Energy is full"},
        {"textContent", JavaType::String, "Come back"},
        {"smallIcon", JavaType::String, "icon_small"},
        {"largeIcon", JavaType::String, "icon_large"},
        {"timeToWait", JavaType::Int, std::int32_t{3600}},
        {"showInterval", JavaType::Int, std::int32_t{86400}},
        {"enableLog", JavaType::Bool, true},
        {"noClearFlag", JavaType::Bool, false},
        {"color", JavaType::Int, std::int32_t{-65536}},
        {"useCustomSmallView", JavaType::Bool, true},
        {"useTextWithCustomSmallView", JavaType::Bool, false},
        {"useLargeIconWithCustomSmallView", JavaType::Bool, true},
        {"smallView", JavaType::String, "view"},
        {"smallViewBackground", JavaType::String, "bg"},
        {"smallViewBackgroundElement", JavaType::String, "bgElement"},
        {"smallViewIconElement", JavaType::String, "iconElement"},
        {"smallViewTitleElement", JavaType::String, "titleElement"},
        {"smallViewDescriptionElement", JavaType::String, "descriptionElement"},
    };
    // Must stop the test on a mismatch, as the loop indexes both lists with the same counter.
    ASSERT_EQ(extras.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(extras[i].first, expected[i].key);
        EXPECT_EQ(extras[i].second.Type(), expected[i].type);
        EXPECT_TRUE(SameValue(extras[i].second, expected[i].value));
    }
}

TEST_F(AndroidNotificationCenterTest, ColoursPackAsArgbBytesRoundedHalfToEven) {
    struct Case {
        engine::Color color;
        std::uint32_t argb;
    };
    // Each channel is clamped to 0..1, multiplied by 255 and rounded, with alpha in the top byte.
    // A channel of 0.5 gives 127.5 and so 128 (0x80), which rounding half up would give too. The
    // last row tells the two rules apart: 76.5 goes down to the even 76 (0x4C), not up to 77.
    for (const Case& c : {
             Case{{1.0f, 0.0f, 0.0f, 1.0f}, 0xFFFF0000u},
             Case{{0.5f, 0.5f, 0.5f, 0.5f}, 0x80808080u},
             Case{{0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
             Case{{2.0f, -1.0f, 1.0f, 0.25f}, 0x40FF00FFu},  // clamped; 63.75 -> 64
             Case{{0.1f, 0.2f, 0.3f, 1.0f}, 0xFF1A334Cu},    // 25.5 -> 26, 76.5 -> 76
         }) {
        SCOPED_TRACE(c.argb);
        EXPECT_EQ(static_cast<std::uint32_t>(AndroidNotificationCenter::ToArgb(c.color)), c.argb);
    }
}

// The intent is built through the center object but scheduled through a static method of the
// plugin class, with the intent as its only argument. Reading the id back from the scheduled
// reference shows that it is the intent filled from this notification.
TEST_F(AndroidNotificationCenterTest, SchedulingHandsTheIntentToThePluginClass) {
    AndroidNotification n;
    n.Id = 3;
    center.ScheduleNotification(n);
    const auto intent = OnlyCall("CreateNotificationIntent");
    const auto schedule = OnlyCall("ScheduleNotification");
    EXPECT_EQ(schedule.kind, android::JavaCall::Kind::CallStatic);
    ASSERT_EQ(schedule.args.size(), 1u);
    const JavaRef scheduled = schedule.args[0].As<JavaRef>();
    EXPECT_EQ(androidSystem.ExtrasOf(scheduled).front().first, "id");
    EXPECT_EQ(androidSystem.ExtrasOf(scheduled).front().second.As<std::int32_t>(), 3);
}

// Derives from the plain plugin fixture because the one above calls Initialize in its setup.
class AndroidNotificationCenterUninitialisedTest : public testsupport_core::PluginTest {};

TEST_F(AndroidNotificationCenterUninitialisedTest, EveryOperationBeforeInitializeFails) {
    // Each operation must fail with a JavaException when the center has no Java object yet. The
    // channel has both an id and a name, so RegisterChannel gets past its own checks, which throw
    // a runtime_error, and reaches the missing object.
    testsupport_core::RunInFreshProcess([] {
        AndroidNotificationCenter center;
        const AndroidNotificationChannel channel("id", "name", EImportance::Default);
        EXPECT_THROW(center.RegisterChannel(channel), android::JavaException);
        EXPECT_THROW(center.ScheduleNotification({}), android::JavaException);
        EXPECT_THROW(center.CancelPendingNotification(1), android::JavaException);
        EXPECT_THROW(center.CancelDisplayedNotifications(), android::JavaException);
    });
}

}  // namespace
}  // namespace vornhald::plugins
