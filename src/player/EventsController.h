#pragma once

#include "core/types/Event.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "player/Controller.h"
#include "player/INotificationScreens.h"
#include "server/responses/ResponseEvent.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class CharactersController;
class EnergyController;
class IEventsHistorySource;
class INotificationPanel;
class INotificationWindows;
class LocalData;
class MoneyController;
class RateUsController;
class ServerData;
struct EventsData;

// The player's event feed (recent server events about their cards, battles, bets and levels),
// the marks of the events already seen, and the notification loop that slides banners into the
// HUD: one for each newly arrived event and, now and then, an information banner (unread
// events, a card about to burn, full energy, a chest that can be bought). Main thread only; the
// loop runs on the frame loop until the controller is disposed.
class EventsController final : public Controller {
public:
    // `eventsHistory` defaults to the game's server client.
    EventsController(std::shared_ptr<INotificationPanel> notificationPanel,
                     std::shared_ptr<kestrune::PlayerController> player,
                     std::shared_ptr<INotificationScreens> screensManager,
                     std::shared_ptr<INotificationWindows> windowsManager,
                     std::shared_ptr<CharactersController> charactersController,
                     std::shared_ptr<EnergyController> energyController,
                     std::shared_ptr<MoneyController> moneyController,
                     std::shared_ptr<RateUsController> rateUsController,
                     std::shared_ptr<IEventsHistorySource> eventsHistory = nullptr);
    ~EventsController() override;

    // The events of one batch that were newly stored and are not complete. The list is emptied
    // right after the call: listeners copy what they keep.
    vornhald::Event<const std::vector<ResponseEvent>&> OnNewEventGet;
    // The session's history arrived and the feed now holds it (an events list built from the
    // feed before it came takes its events then).
    vornhald::Event<> OnHistoryLoaded;

    // Takes the seen marks, trimmed to the feed's maximum.
    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    // Stops the notification loop and clears the controller's own listeners.
    void Dispose() override;

    // Asks for the event history; its answer replaces the feed and starts the notification loop.
    void Activate();
    // A batch of server events, sorted by stamp.
    void OnEventGetHandler(const std::vector<ResponseEvent>& events);

    void AddToShown(const std::string& eventId);
    bool IsShown(const std::string& eventId) const;
    // Forgets the marks of events no longer in the feed (nothing before the history arrived).
    void TryClearShown();
    void ClearEventsToShow() { _eventsToShow.clear(); }
    // The scripted bet-win banner of the tutorial; a tap opens the events screen on its cards.
    void ShowTutorialNotification();
    // Whether banners may show (the tutorial turns them off while a step runs).
    void SetShowNotification(bool needShow) { _needShow = needShow; }

    const std::shared_ptr<INotificationPanel>& NotificationPanel() const {
        return _notificationPanel;
    }
    const std::vector<ResponseEvent>& Events() const { return _events; }

    // Event types that the feed keeps.
    static bool IsKeptType(std::int32_t type);

private:
    tasks::Task<void> RunNotificationLoop(tasks::CancellationToken token);
    tasks::Task<void> InformationStep(tasks::CancellationToken token);
    tasks::Task<void> EventStep(tasks::CancellationToken token);
    // Fills _infoToShow from the four checks, in priority order.
    void CollectInformation();
    bool InfoIsDue(std::int32_t bannerId, std::int32_t now) const;
    // None for an entry or event type without a banner.
    std::optional<tasks::Task<void>> ShowInformationBanner(const ResponseEvent& entry);
    std::optional<tasks::Task<void>> ShowEventBanner(const ResponseEvent& e);
    bool IsOnScreen(std::initializer_list<INotificationScreens::ScreenType> screens) const;
    std::int32_t MaxEventsCount() const;
    // The feed becomes the history answer, asked for events stamped before `olderThan`.
    void ReplaceFeed(std::vector<ResponseEvent> history, std::int32_t olderThan);

    std::vector<ResponseEvent> _events;
    EventsData* _data = nullptr;
    std::deque<ResponseEvent> _eventsToShow;
    std::vector<ResponseEvent> _infoToShow;
    std::map<std::int32_t, std::int32_t> _infoLastTime;
    bool _needShow = true;
    bool _historyLoaded = false;
    bool _loopStarted = false;

    std::shared_ptr<INotificationPanel> _notificationPanel;
    std::shared_ptr<INotificationScreens> _screensManager;
    std::shared_ptr<INotificationWindows> _windowsManager;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<EnergyController> _energyController;
    std::shared_ptr<MoneyController> _moneyController;
    std::shared_ptr<RateUsController> _rateUsController;
    std::shared_ptr<IEventsHistorySource> _eventsHistory;
    tasks::CancellationTokenSource _stop;
    // History answers that arrive after the controller is gone stop there.
    std::shared_ptr<EventsController*> _lifetime;
};

}  // namespace kestrune
