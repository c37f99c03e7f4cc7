/*
 * Plain data that the notification center copies field by field into intent extras; a field added
 * here reaches the plug-in only once the center also writes an extra for it.
 */
#pragma once

#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>

namespace vornhald::plugins {

// One local notification, as the notification plug-in reads it from its intent.
struct AndroidNotification {
    std::int32_t Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string TextContent;
    std::string SmallIcon;
    std::string LargeIcon;
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    bool EnableLog = false;
    bool NoClearFlag = false;
    // Sent as one packed 32-bit integer, not as separate components.
    engine::Color Color;
    // The view names below are sent even while this is false.
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    std::string SmallView;
    std::string SmallViewBackground;
    std::string SmallViewBackgroundElement;
    std::string SmallViewIconElement;
    std::string SmallViewTitleElement;
    std::string SmallViewDescriptionElement;
};

}  // namespace vornhald::plugins
