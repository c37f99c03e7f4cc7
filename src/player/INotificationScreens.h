#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// What the notification banners need of the screens manager, until the screens manager exists:
// the current screen, and the screens a banner's tap opens (each with move direction None).
class INotificationScreens {
public:
    // The screens the banners look at; the screens manager knows more.
    enum class ScreenType : std::int32_t {
        Shop = 10,
        Collections = 20,
        Bet = 30,
        Events = 40,
        DungeonBattle = 71,
    };
    enum class EventsTab : std::int32_t { Bets = 1, MyCards = 2 };

    virtual ~INotificationScreens() = default;

    virtual ScreenType CurrentScreenType() const = 0;
    virtual void SwitchToEvents(EventsTab tab) = 0;
    // The shop opened from a notification (payment place Notifications), default assortment.
    virtual void SwitchToShopFromNotification() = 0;
    // The collections screen on its characters tab.
    virtual void SwitchToCollections() = 0;
    virtual void SwitchToBet() = 0;
    virtual void SwitchToCharacterInfo(const std::string& characterId, bool isBurn) = 0;
};

}  // namespace kestrune
