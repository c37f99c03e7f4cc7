#pragma once

#include "platform/android/JavaObject.h"
#include "platform/android/JavaValue.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>

namespace vornhald::plugins {

struct AndroidNotification;
struct AndroidNotificationChannel;

// The notification plug-in's center: channels, scheduling and cancelling. The center object is
// class-wide: Initialize must run first (again replaces it); before that every other operation
// fails with the bridge's null-object error. Channels and scheduled notifications live on the
// Android side.
class AndroidNotificationCenter {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.notifications.NotificationCenter";

    void Initialize();
    // Fails with "Cannot register notification channel, the channel Id is not set" (or "Name")
    // and registers nothing; an importance Android does not define is registered as Default.
    void RegisterChannel(const AndroidNotificationChannel& channel);
    void ScheduleNotification(const AndroidNotification& notification);
    // A new intent of the center with every field of the notification as an extra, in the
    // order and with the keys and types the plug-in reads.
    android::JavaObject CreateNotificationIntent(const AndroidNotification& notification);
    // putExtra on the intent; gives back what it returns (the intent).
    android::JavaObject PutIntentExtra(const android::JavaObject& intent, const std::string& key,
                                       android::JavaValue value);
    void CancelPendingNotification(std::int32_t notificationId);
    void CancelDisplayedNotifications();

    // 0xAARRGGBB of the colour, each component clamped to 0..1 and rounded to 8 bits (ties to
    // even), as Android takes colours.
    static std::int32_t ToArgb(engine::Color color);

    // Forgets the center object for the whole process, as before the first Initialize.
    static void ResetClassState();

private:
    inline static android::JavaObject _javaNotificationCenter;
};

}  // namespace vornhald::plugins
