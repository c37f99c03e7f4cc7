/*
 * Builds one record for the "notifications" table from a type and an id. The id also serves as the
 * key for looking up the notification's group name in the library.
 */
#include "app/analytics/NotificationEvent.h"

#include "content/library/NotificationLibItem.h"
#include "content/library/NotificationLibrary.h"
#include "core/utils/TimeUtil.h"

namespace kestrune {

NotificationEvent::NotificationEvent(NotificationType type, std::int32_t id,
                                     const PlayerController* playerController,
                                     const SettingsController* settingsController)
    : AnalyticsEvent(playerController, settingsController) {
    Set("table", "notifications");
    Set("type", Lower(type));
    Set("id", id);
    auto* library = NotificationLibrary::Instance();
    const NotificationLibItem* item = library ? library->GetItemByUniqTextId(id) : nullptr;
    // The key is set in either case: with no library or no item for the id, it gets a
    // default-constructed value instead of a name.
    Set("notification_group", item ? json::Value(item->name) : json::Value());
    if (type == NotificationType::Start_timer)
        Set("target_stamp", vornhald::utils::TimeUtil::GetTimestampInMilliseconds());
}

}  // namespace kestrune
