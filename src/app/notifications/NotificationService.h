#pragma once

#include "app/notifications/GameNotification.h"
#include "core/utils/DateTime.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vornhald::plugins {
class AndroidNotificationCenter;
}

namespace kestrune {

class AnalyticsService;
class CharactersController;
class DailyQuestsController;
class EnergyController;
class FreeOffersController;
class GameStorageController;
class MoneyController;
class NotificationLibItem;
class PlayerController;
class SettingsController;

// Reminds a player who has left the game: on pause and quit it schedules one local
// notification per reason (a card about to burn, a finished modification, rested cards, full
// energy, a finished battle or bet, quest rewards, an affordable chest, a free gift, the week's
// update, come-back reminders), spaced by priority and moved into the allowed hours; on resume
// and at session start it cancels them all.
class NotificationService {
public:
    static constexpr const char* SaveKey = "notification_id";
    static constexpr std::int32_t SecondsInHour = 3600;
    static constexpr std::int32_t SecondsInDay = 86400;
    static constexpr const char* ChannelId = "CommonGameChannel";

    NotificationService(GameStorageController* storageController,
                        AnalyticsService* analyticsService, PlayerController* playerController,
                        SettingsController* settingsController,
                        CharactersController* characterController,
                        EnergyController* energyController, MoneyController* moneyController,
                        FreeOffersController* freeOffersController,
                        DailyQuestsController* dailyQuestsController);
    ~NotificationService();

    void Initialize();
    void RunNotificationsLines();
    void CancelNotificationsLines();
    void CancelNotification(std::int32_t id);
    void SendAnalytics();
    void ScheduleNotification(GameNotification notification);
    void ScheduleTestNotification();

    // Fills the pending list with every line that applies now (before spacing and windowing).
    void BuildLines();
    // The two scheduling steps, on the pending list.
    void ValidatePriority();
    // `now` is the device's local date and time.
    void ValidateTimeIntervals(const vornhald::utils::DateTime& now);

    const std::vector<GameNotification>& PendingNotifications() const {
        return _pendingNotifications;
    }

private:
    // A notification of the library item `identifier` with one of its texts chosen at random;
    // false (nothing added) when the library has no such item or it has no texts.
    bool AddLine(std::string_view identifier, std::int32_t timeToWait,
                 ENotificationType type = ENotificationType::Default, bool energyIcons = false);
    static GameNotification Make(const NotificationLibItem& item, std::size_t variant,
                                 std::int32_t timeToWait, ENotificationType type,
                                 bool energyIcons);
    void ScheduleAll();

    std::unique_ptr<vornhald::plugins::AndroidNotificationCenter> _center;
    GameStorageController* _storageController;
    AnalyticsService* _analyticsService;
    PlayerController* _playerController;
    SettingsController* _settingsController;
    CharactersController* _characterController;
    EnergyController* _energyController;
    MoneyController* _moneyController;
    FreeOffersController* _freeOffersController;
    DailyQuestsController* _dailyQuestsController;
    std::vector<GameNotification> _pendingNotifications;
    bool _isInitialized = false;
    // Expires with the service: a storage answer that comes later finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrune
