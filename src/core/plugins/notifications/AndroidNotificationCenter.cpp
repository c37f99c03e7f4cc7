/*
 * Carries notification requests to the Java plug-in: it registers channels, turns a notification
 * into an intent, and asks for scheduling or cancelling. Initialize stores one Java object shared
 * by all instances, and the channel, intent and cancel calls go through it. Scheduling itself is a
 * static call on the plug-in class, yet it still needs Initialize, because the intent comes from
 * the shared object.
 */
#include "core/plugins/notifications/AndroidNotificationCenter.h"

#include "core/device/AndroidUtils.h"
#include "core/plugins/notifications/AndroidNotification.h"
#include "core/plugins/notifications/AndroidNotificationChannel.h"
#include "platform/android/JavaClass.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace vornhald::plugins {
namespace {

// An enum cast from an integer can hold a value without a name, such as 1. No case matches it, so
// it falls out of the switch to false.
bool IsDefined(EImportance importance) {
    switch (importance) {
        case EImportance::None:
        case EImportance::Low:
        case EImportance::Default:
        case EImportance::High: return true;
    }
    return false;
}

// Maps a component to 0..255: 0.2 gives 51, and anything negative gives 0.
std::uint32_t ToByte(float component) {
    // Written so that NaN reads as 0 too.
    if (!(component > 0.0f)) return 0;
    // Caught before the multiplication, so infinity never reaches the integer cast, which is
    // undefined for values out of range.
    if (component >= 1.0f) return 255;
    // The default rounding mode rounds ties to even: 127.5 becomes 128.
    return static_cast<std::uint32_t>(std::nearbyint(component * 255.0f));
}

}  // namespace

void AndroidNotificationCenter::Initialize() {
    const android::JavaClass notificationCenter(PLUGIN_CLASS);
    // The activity current at this moment is handed over; later calls on the center do not look it
    // up again.
    const android::JavaObject activity = device::AndroidUtils::CurrentActivity();
    _javaNotificationCenter =
        notificationCenter.CallStatic<android::JavaObject>("InitializeImpl", activity);
}

// The field is static, so assigning an empty object drops the center for all instances at once.
void AndroidNotificationCenter::ResetClassState() { _javaNotificationCenter = {}; }

void AndroidNotificationCenter::RegisterChannel(const AndroidNotificationChannel& channel) {
    // Both checks come before the Java call, so a refused channel never reaches the plug-in. When
    // both texts are empty, the Id is the one reported.
    if (channel.Id.empty()) {
        throw std::runtime_error("Cannot register notification channel, the channel Id is not set");
    }
    if (channel.Name.empty()) {
        throw std::runtime_error(
            "Cannot register notification channel, the channel Name is not set");
    }
    // None is a defined value and goes through as 0; a number without a name, such as 1, becomes
    // Default and is sent as 3.
    const EImportance importance =
        IsDefined(channel.Importance) ? channel.Importance : EImportance::Default;
    _javaNotificationCenter.Call("RegisterChannel", channel.Id, channel.Name,
                                 static_cast<std::int32_t>(importance), channel.EnableLights,
                                 channel.EnableVibration, channel.VibrationPattern);
}

void AndroidNotificationCenter::ScheduleNotification(const AndroidNotification& notification) {
    const android::JavaObject intent = CreateNotificationIntent(notification);
    android::JavaClass(PLUGIN_CLASS).CallStatic("ScheduleNotification", intent);
}

android::JavaObject AndroidNotificationCenter::CreateNotificationIntent(
    const AndroidNotification& notification) {
    const auto intent =
        _javaNotificationCenter.Call<android::JavaObject>("CreateNotificationIntent");
    const AndroidNotification& n = notification;
    // The C++ type of each field decides the kind of extra that is stored, so changing a field's
    // type here also changes what the plug-in has to read under that key.
    PutIntentExtra(intent, "id", n.Id);
    PutIntentExtra(intent, "channelId", n.ChannelId);
    PutIntentExtra(intent, "title", n.Title);
    PutIntentExtra(intent, "textContent", n.TextContent);
    PutIntentExtra(intent, "smallIcon", n.SmallIcon);
    PutIntentExtra(intent, "largeIcon", n.LargeIcon);
    PutIntentExtra(intent, "timeToWait", n.TimeToWait);
    PutIntentExtra(intent, "showInterval", n.ShowInterval);
    PutIntentExtra(intent, "enableLog", n.EnableLog);
    PutIntentExtra(intent, "noClearFlag", n.NoClearFlag);
    PutIntentExtra(intent, "color", ToArgb(n.Color));
    PutIntentExtra(intent, "useCustomSmallView", n.UseCustomSmallView);
    PutIntentExtra(intent, "useTextWithCustomSmallView", n.UseTextWithCustomSmallView);
    PutIntentExtra(intent, "useLargeIconWithCustomSmallView", n.UseLargeIconWithCustomSmallView);
    PutIntentExtra(intent, "smallView", n.SmallView);
    PutIntentExtra(intent, "smallViewBackground", n.SmallViewBackground);
    PutIntentExtra(intent, "smallViewBackgroundElement", n.SmallViewBackgroundElement);
    PutIntentExtra(intent, "smallViewIconElement", n.SmallViewIconElement);
    PutIntentExtra(intent, "smallViewTitleElement", n.SmallViewTitleElement);
    PutIntentExtra(intent, "smallViewDescriptionElement", n.SmallViewDescriptionElement);
    return intent;
}

android::JavaObject AndroidNotificationCenter::PutIntentExtra(const android::JavaObject& intent,
                                                              const std::string& key,
                                                              android::JavaValue value) {
    // Android's putExtra changes the intent in place and returns it, which is why
    // CreateNotificationIntent can ignore the result.
    return intent.Call<android::JavaObject>("putExtra", key, std::move(value));
}

void AndroidNotificationCenter::CancelPendingNotification(std::int32_t notificationId) {
    _javaNotificationCenter.Call("CancelPendingNotification", notificationId);
}

void AndroidNotificationCenter::CancelDisplayedNotifications() {
    _javaNotificationCenter.Call("CancelDisplayedNotifications");
}

std::int32_t AndroidNotificationCenter::ToArgb(engine::Color color) {
    // Opaque red (r 1, g 0, b 0, a 1) gives 0xFFFF0000. The shifts work on unsigned values because
    // 255 << 24 does not fit a signed 32-bit integer.
    const std::uint32_t argb =
        ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
    // Java's int is signed, so the same bits travel as a signed number: opaque red becomes -65536.
    return static_cast<std::int32_t>(argb);
}

}  // namespace vornhald::plugins
