#pragma once

#include "player/IScreensManager.h"

#include <cstdint>
#include <string>

namespace kestrune {

// What the notification banners need of the screens manager beyond the current screen: the
// screens a banner's tap opens (each with move direction None).
class INotificationScreens : public virtual IScreensManager {
public:
    enum class EventsTab : std::int32_t { Bets = 1, MyCards = 2 };

    virtual void SwitchToEvents(EventsTab tab) = 0;
    // The shop opened from a notification (payment place Notifications), default assortment.
    virtual void SwitchToShopFromNotification() = 0;
    // The collections screen on its characters tab.
    virtual void SwitchToCollections() = 0;
    virtual void SwitchToBet() = 0;
    virtual void SwitchToCharacterInfo(const std::string& characterId, bool isBurn) = 0;
};

}  // namespace kestrune
