/*
 * Keeps a feed of game events and shows banners about it, one at a time. Activate asks for the
 * history, whose answer replaces the feed and, the first time, starts the banner loop;
 * OnEventGetHandler adds events as they come and queues their banners. The loop alternates between
 * InformationStep, which looks for something worth a reminder, and EventStep, which takes one
 * queued event a turn. The shown marks live in the local record and are matched to the feed by
 * event id. Waits can outlast the controller, so callbacks hold weak or copied pointers and the
 * loop stops through a token.
 */
#include "player/EventsController.h"

#include "content/drops/Price.h"
#include "content/library/BannerLibrary.h"
#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ShopLibrary.h"
#include "core/utils/TimeUtil.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Waits.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/GameRequestEventsHistory.h"
#include "player/IEventsHistorySource.h"
#include "player/INotificationPanel.h"
#include "player/INotificationWindows.h"
#include "player/LocalData.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "server/game/EEventStatus.h"
#include "server/game/EEventType.h"
#include "server/game/TimeUtil.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {
namespace {

using ScreenType = INotificationScreens::ScreenType;

// Milliseconds. The start delay is waited once, the information delay before each search for a
// reminder, the pause after each banner that was shown, and the idle wait in each step while
// showing is off.
constexpr int kStartDelayMs = 1000;
constexpr int kInformationDelayMs = 15000;
constexpr int kAfterBannerMs = 500;
constexpr int kIdleMs = 500;
// Shop type of the chests.
constexpr std::int32_t kChestsShopType = 1;
// A burning card this close to burning is worth a banner.
constexpr std::int32_t kBurnWarningSeconds = 60;
constexpr const char* kBattleResultPlace = "battle_result";

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) throw std::invalid_argument(std::string("EventsController: no ") + name);
    return dependency;
}

// After every wait: a stopped loop must not touch the controller again, which may be gone.
void ThrowIfStopped(const tasks::CancellationToken& token) {
    if (token.IsCancellationRequested()) throw tasks::OperationCanceledException();
}

// Information banners travel as events whose type holds a banner id, not an EEventType value;
// ShowInformationBanner reads it back and _infoLastTime is keyed by it.
ResponseEvent InformationEntry(std::int32_t bannerId) {
    ResponseEvent entry;
    entry.type = bannerId;
    return entry;
}

}  // namespace

EventsController::EventsController(std::shared_ptr<INotificationPanel> notificationPanel,
                                   std::shared_ptr<kestrune::PlayerController> player,
                                   std::shared_ptr<INotificationScreens> screensManager,
                                   std::shared_ptr<INotificationWindows> windowsManager,
                                   std::shared_ptr<CharactersController> charactersController,
                                   std::shared_ptr<EnergyController> energyController,
                                   std::shared_ptr<MoneyController> moneyController,
                                   std::shared_ptr<RateUsController> rateUsController,
                                   std::shared_ptr<IEventsHistorySource> eventsHistory)
    : Controller(std::move(player)) {
    LoadFromPlayer();
    _notificationPanel = Required(std::move(notificationPanel), "notification panel");
    _screensManager = Required(std::move(screensManager), "screens manager");
    _windowsManager = Required(std::move(windowsManager), "windows manager");
    _charactersController = Required(std::move(charactersController), "characters controller");
    _energyController = Required(std::move(energyController), "energy controller");
    _moneyController = Required(std::move(moneyController), "money controller");
    _rateUsController = std::move(rateUsController);
    _eventsHistory =
        eventsHistory ? std::move(eventsHistory) : std::make_shared<GameRequestEventsHistory>();
    // The history callback keeps a weak pointer to this and finds it expired once the controller
    // is destroyed, since the lasting strong pointer is this member.
    _lifetime = std::make_shared<EventsController*>(this);
}

EventsController::~EventsController() { _stop.Cancel(); }

void EventsController::Load(ServerData&, LocalData& localData) {
    _data = &localData.Events;
    const std::int32_t max = std::max(0, MaxEventsCount());
    auto& shown = _data->Shown;
    // New marks are added at the back, so the oldest go first: 53 marks with a limit of 50 lose
    // the first 3.
    if (static_cast<std::int64_t>(shown.size()) > max) {
        shown.erase(shown.begin(), shown.end() - max);
    }
    for (std::int32_t id : {BannerLibrary::UnreadEvents, BannerLibrary::CanBuy,
                            BannerLibrary::BurnedCard, BannerLibrary::EnergyFull}) {
        _infoLastTime[id] = 0;
    }
}

void EventsController::Dispose() {
    _stop.Cancel();
    OnNewEventGet.Clear();
    OnHistoryLoaded.Clear();
    Clear();
}

// Decides which events OnEventGetHandler lets into the feed and which count as unread. A type
// added here also needs a case in ShowEventBanner, or its event is queued and taken off without a
// banner.
bool EventsController::IsKeptType(std::int32_t type) {
    switch (static_cast<EEventType>(type)) {
        case EEventType::ModificationDone:
        case EEventType::BattleDone:
        case EEventType::CardManualSwitch:
        case EEventType::BetWinner:
        case EEventType::BetLoser:
        case EEventType::UserLevelUp:
        case EEventType::CharLevelUp: return true;
        default: return false;
    }
}

// One limit for the feed, the shown marks and the size of the history request. Without client
// settings it is the default of ControlClient.
std::int32_t EventsController::MaxEventsCount() const {
    const ControlLibrary* library = ControlLibrary::Instance();
    if (library == nullptr || library->Client() == nullptr) return ControlClient{}.maxEventsCount;
    return library->Client()->maxEventsCount;
}

void EventsController::Activate() {
    // Everything up to now: the later of the device's clock and the game's (server) clock. A
    // device clock behind the server's would leave the newest events, the ones the player has
    // just been given, out of the history.
    const std::int32_t olderThan =
        std::max(vornhald::utils::TimeUtil::GetTimestamp(), TimeUtil::GetCachedServerTime());
    std::weak_ptr<EventsController*> alive = _lifetime;
    _eventsHistory->EventsHistoryRequest(
        olderThan, MaxEventsCount(),
        [alive, olderThan](const std::optional<std::vector<ResponseEvent>>& events) {
            const auto self = alive.lock();
            if (!self || *self == nullptr) return;
            EventsController& controller = **self;
            // An answer without a list counts as an empty history, so just the feed's events of
            // olderThan or later stay.
            controller.ReplaceFeed(events.value_or(std::vector<ResponseEvent>{}), olderThan);
            controller._historyLoaded = true;
            // Once per session, however often the history is asked for.
            if (!controller._loopStarted) {
                controller._loopStarted = true;
                controller.RunNotificationLoop(controller._stop.Token()).Forget();
            }
            controller.OnHistoryLoaded.Raise();
        });
}

void EventsController::ReplaceFeed(std::vector<ResponseEvent> history, std::int32_t olderThan) {
    // The history holds only events stamped before the second it was asked up to: the feed's
    // events of that second or later (given with an answer in the same second, or while the
    // history was on its way) are not in it, and would be lost with the feed it replaces.
    for (const ResponseEvent& e : _events) {
        const bool inHistory =
            std::any_of(history.begin(), history.end(),
                        [&e](const ResponseEvent& kept) { return kept.id == e.id; });
        // With olderThan 1000, a feed event stamped 999 that the history lacks is dropped, while
        // one stamped 1000 is added at the end unless its id is already there.
        if (e.stamp >= olderThan && !inHistory) history.push_back(e);
    }
    const auto max = static_cast<std::size_t>(std::max(0, MaxEventsCount()));
    // The front is cut, so the events just added at the back are the last to go; a limit of 0
    // empties the feed.
    if (history.size() > max) history.erase(history.begin(), history.end() - max);
    _events = std::move(history);
}

void EventsController::OnEventGetHandler(const std::vector<ResponseEvent>& events) {
    std::vector<ResponseEvent> newEvents;
    const std::int32_t max = MaxEventsCount();
    for (const ResponseEvent& e : events) {
        if (!IsKeptType(e.type)) continue;
        // Ids are compared with the feed as it grows, so a repeat within one batch is skipped too
        // while the first is still stored.
        const bool known =
            std::any_of(_events.begin(), _events.end(),
                        [&e](const ResponseEvent& stored) { return stored.id == e.id; });
        if (known) continue;
        _events.push_back(e);
        if (static_cast<std::int64_t>(_events.size()) > max) _events.erase(_events.begin());
        DispatchInternalDataChanged();
        PlayerController().SaveData();
        // A completed event stays in the feed but is neither announced as new nor given a banner.
        if (e.status == static_cast<std::int32_t>(EEventStatus::Complete)) continue;
        newEvents.push_back(e);
        // On the shop and events screens no banner is queued, and none is made up for later; the
        // event can still cause an unread reminder while it has no shown mark.
        if (!IsOnScreen({ScreenType::Shop, ScreenType::Events})) _eventsToShow.push_back(e);
    }
    OnNewEventGet.Raise(newEvents);
}

void EventsController::AddToShown(const std::string& eventId) {
    auto& shown = _data->Shown;
    if (std::find(shown.begin(), shown.end(), eventId) == shown.end()) {
        shown.push_back(eventId);
        if (static_cast<std::int64_t>(shown.size()) > MaxEventsCount()) shown.erase(shown.begin());
    }
    PlayerController().SaveData();
}

bool EventsController::IsShown(const std::string& eventId) const {
    const auto& shown = _data->Shown;
    return std::find(shown.begin(), shown.end(), eventId) != shown.end();
}

void EventsController::TryClearShown() {
    // Before the history arrives the feed is empty, and every mark would go.
    if (!_historyLoaded) return;
    auto& shown = _data->Shown;
    std::erase_if(shown, [this](const std::string& id) {
        return std::none_of(_events.begin(), _events.end(),
                            [&id](const ResponseEvent& e) { return e.id == id; });
    });
    PlayerController().SaveData();
}

void EventsController::ShowTutorialNotification() {
    // The click handler holds its own pointer to the screens, so it works without the controller.
    // The banner goes straight to the panel, past the queue and the loop.
    auto screens = _screensManager;
    auto onClick = [screens] { screens->SwitchToEvents(INotificationScreens::EventsTab::MyCards); };
    _notificationPanel->ShowBetTutorialWin(std::move(onClick)).Forget();
}

bool EventsController::IsOnScreen(std::initializer_list<ScreenType> screens) const {
    const ScreenType current = _screensManager->CurrentScreenType();
    return std::find(screens.begin(), screens.end(), current) != screens.end();
}

// The token is taken by value, so the coroutine's own copy can still be tested after a wait when
// the controller is gone. Cancelling ends the loop by exception; the while itself has no exit.
tasks::Task<void> EventsController::RunNotificationLoop(tasks::CancellationToken token) {
    if (!_needShow) co_return;
    co_await tasks::Delay(kStartDelayMs, false, token);
    while (true) {
        ThrowIfStopped(token);
        tasks::Task<void> information = InformationStep(token);
        co_await information;
        ThrowIfStopped(token);
        tasks::Task<void> event = EventStep(token);
        co_await event;
        // Both steps can return without waiting, for instance with a queued event on the shop
        // screen; this frame keeps the loop from spinning without giving up the thread.
        co_await tasks::DelayFrame(1, token);
    }
}

tasks::Task<void> EventsController::InformationStep(tasks::CancellationToken token) {
    if (!_needShow) {
        co_await tasks::Delay(kIdleMs, false, token);
        co_return;
    }
    // Event banners go first.
    if (!_eventsToShow.empty()) co_return;
    // The queue is tested before this wait only, so an event arriving meanwhile is taken by
    // EventStep after this step ends.
    co_await tasks::Delay(kInformationDelayMs, false, token);
    ThrowIfStopped(token);
    if (IsOnScreen({ScreenType::Shop, ScreenType::Events, ScreenType::DungeonBattle})) co_return;

    CollectInformation();
    if (_infoToShow.empty()) co_return;
    const ResponseEvent entry = _infoToShow.front();
    _infoToShow.erase(_infoToShow.begin());
    // Noted before the banner is shown, so the delay runs from its start and not from its end.
    _infoLastTime[entry.type] = TimeUtil::GetCachedServerTime();
    std::optional<tasks::Task<void>> shown = ShowInformationBanner(entry);
    if (!shown) co_return;
    co_await *shown;
    co_await tasks::Delay(kAfterBannerMs, false, token);
}

tasks::Task<void> EventsController::EventStep(tasks::CancellationToken token) {
    if (!_needShow) {
        co_await tasks::Delay(kIdleMs, false, token);
        co_return;
    }
    // Queued events are held while one of these screens is open and come up after the player
    // leaves it.
    if (IsOnScreen({ScreenType::Shop, ScreenType::Events, ScreenType::DungeonBattle})) co_return;
    if (_eventsToShow.empty()) {
        _notificationPanel->TryShowBattleEvent();
        co_return;
    }
    const ResponseEvent e = _eventsToShow.front();
    _eventsToShow.pop_front();
    std::optional<tasks::Task<void>> shown = ShowEventBanner(e);
    if (!shown) co_return;
    co_await *shown;
    co_await tasks::Delay(kAfterBannerMs, false, token);
}

bool EventsController::InfoIsDue(std::int32_t bannerId, std::int32_t now) const {
    BannerLibrary* library = BannerLibrary::Instance();
    const BannerLibItem* row = library != nullptr ? library->GetItem(bannerId) : nullptr;
    // Without its row a banner is never shown.
    if (row == nullptr) return false;
    const auto last = _infoLastTime.find(bannerId);
    const std::int64_t lastTime = last != _infoLastTime.end() ? last->second : 0;
    // With a delay of 600 and a last showing at 10000, the banner is due again from 10600 on.
    return static_cast<std::int64_t>(now) - lastTime >= row->banner.showDelay;
}

// Rebuilds the list at each search, and InformationStep shows just its first entry, so the order
// of the checks is the priority: unread events, burning cards, full energy, affordable chests. A
// lower one gets its turn when those above it are not due or do not apply. Repeats, such as three
// entries for three unread events, change nothing.
void EventsController::CollectInformation() {
    _infoToShow.clear();
    const std::int32_t now = TimeUtil::GetCachedServerTime();

    if (InfoIsDue(BannerLibrary::UnreadEvents, now)) {
        for (const ResponseEvent& e : _events) {
            // The type is tested again because ReplaceFeed takes over the history without
            // filtering it.
            if (IsKeptType(e.type) && !IsShown(e.id)) {
                _infoToShow.push_back(InformationEntry(BannerLibrary::UnreadEvents));
            }
        }
    }
    if (InfoIsDue(BannerLibrary::BurnedCard, now)) {
        for (const auto& card : _charactersController->GetBurnItems()) {
            if (card.GetBurnRemainingTime() < kBurnWarningSeconds) {
                _infoToShow.push_back(InformationEntry(BannerLibrary::BurnedCard));
            }
        }
    }
    if (InfoIsDue(BannerLibrary::EnergyFull, now) && _energyController->IsFull()) {
        _infoToShow.push_back(InformationEntry(BannerLibrary::EnergyFull));
    }
    if (InfoIsDue(BannerLibrary::CanBuy, now)) {
        if (ShopLibrary* shop = ShopLibrary::Instance()) {
            for (const ShopLibItem* item : shop->GetItemsByType(kChestsShopType)) {
                const Price price(item->price);
                std::string currencyId;
                // A chest without a first-currency price never causes this banner, even if it can
                // be afforded.
                if (price.GetCurrency1Count() > 0 &&
                    _moneyController->HasEnough(price, currencyId)) {
                    _infoToShow.push_back(InformationEntry(BannerLibrary::CanBuy));
                }
            }
        }
    }
}

// Returns the banner's task for the caller to await, or nothing for an unknown id. The click
// handlers capture the screens pointer, not this controller, so a late click does not depend on
// it.
std::optional<tasks::Task<void>> EventsController::ShowInformationBanner(
    const ResponseEvent& entry) {
    auto screens = _screensManager;
    INotificationPanel& panel = *_notificationPanel;
    switch (entry.type) {
        case BannerLibrary::UnreadEvents:
            return panel.ShowUnreadEvents(entry, [screens] {
                screens->SwitchToEvents(INotificationScreens::EventsTab::Bets);
            });
        case BannerLibrary::CanBuy:
            return panel.ShowCanBuy(entry, [screens] { screens->SwitchToShopFromNotification(); });
        case BannerLibrary::BurnedCard:
            return panel.ShowBurnedCard(entry, [screens] { screens->SwitchToCollections(); });
        case BannerLibrary::EnergyFull:
            return panel.ShowEnergyFull(entry, [screens] { screens->SwitchToBet(); });
        default: return std::nullopt;
    }
}

std::optional<tasks::Task<void>> EventsController::ShowEventBanner(const ResponseEvent& e) {
    auto screens = _screensManager;
    auto windows = _windowsManager;
    INotificationPanel& panel = *_notificationPanel;
    auto characterInfo = [screens, id = e.targetId] { screens->SwitchToCharacterInfo(id, false); };
    // Builds a click handler for a given place name. The event is copied, as the caller's is a
    // local; openFrom is kept as a bare pointer, so pass string literals or others that outlive
    // the banner.
    auto result = [windows, e](const char* openFrom) {
        return [windows, e, openFrom] { windows->ShowBetResult(e, openFrom); };
    };
    switch (static_cast<EEventType>(e.type)) {
        case EEventType::ModificationDone: return panel.ShowModifyComplete(e, characterInfo);
        case EEventType::BattleDone:
            // Won or lost is read from the winner's id: the battle counts as won when the
            // characters controller finds a card with it.
            if (_charactersController->GetCharacter(e.winner) != nullptr) {
                return panel.ShowBattleWin(e, result(kBattleResultPlace));
            }
            return panel.ShowBattleLose(e, result(kBattleResultPlace));
        case EEventType::CardManualSwitch: return panel.ShowCardSwitch(e, characterInfo);
        case EEventType::BetWinner: return panel.ShowBetWin(e, result(""));
        case EEventType::BetLoser: return panel.ShowBetLose(e, result(""));
        case EEventType::UserLevelUp: {
            auto rateUs = _rateUsController;
            return panel.ShowLevelupUser(e, [windows, rateUs] { windows->ShowProfile(rateUs); });
        }
        case EEventType::CharLevelUp: return panel.ShowLevelupChar(e, characterInfo);
        default: return std::nullopt;
    }
}

}  // namespace kestrune
