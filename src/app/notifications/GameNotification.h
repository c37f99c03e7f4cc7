/*
 * Plain data for one local reminder, passed by value from the code that builds it through spacing
 * and hour limits to the scheduler.
 */
#pragma once

#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>

namespace kestrune {

// Spacing looks at the type: Offline reminders keep their delay there, while the other kinds are
// set apart by an hour.
enum class ENotificationType : std::int32_t {
    Default = 0,
    Offline = 1,
    ChestCanBuy = 2,
    BankFree = 3,
    QuestsHasDrop = 4,
};

// One local notification to schedule.
struct GameNotification {
    ENotificationType Type = ENotificationType::Default;
    // This number is saved after scheduling, so that a later session can cancel the reminder.
    std::int32_t Id = 0;
    std::string Title;
    std::string TextContent;
    // Seconds from now.
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    // Smaller is more important.
    std::int32_t Priority = 0;
    bool EnableLog = false;
    std::string ChannelId;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ClearFlag = false;
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    std::string SmallView;
    std::string SmallViewBackground;
    std::string SmallViewBackgroundElement;
    std::string SmallViewIconElement;
    std::string SmallViewTitleElement;
    std::string SmallViewDescriptionElement;
    engine::Color Color;
};

}  // namespace kestrune
