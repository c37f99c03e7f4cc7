/*
 * Turns the player's current state into local reminders, and withdraws them when the player
 * returns. A run collects candidates in one pending list, spaces them by priority, shifts them
 * into the allowed local hours, then hands them to the notification center and empties the list.
 * The ids handed over are saved as comma-separated text in local storage, the link by which a
 * later session finds what to cancel. Initialize has to come first, since running and cancelling
 * do nothing before it.
 */
#include "app/notifications/NotificationService.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/NotificationEvent.h"
#include "content/drops/Price.h"
#include "content/library/ControlLibrary.h"
#include "content/library/NotificationLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "core/logging/Debug.h"
#include "core/plugins/notifications/AndroidNotification.h"
#include "core/plugins/notifications/AndroidNotificationCenter.h"
#include "core/plugins/notifications/AndroidNotificationChannel.h"
#include "core/plugins/notifications/AndroidNotificationLog.h"
#include "platform/engine/core/Random.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/FreeOffersController.h"
#include "player/LocalData.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/storage/GamePrefsStorage.h"
#include "player/storage/GameStorageController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/EQuestState.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;
using vornhald::utils::DateTime;

// Days of absence after which a come-back reminder is due. Each day count has its own library
// item, found through OfflineIdentifier, so a new number here also needs an item there; without
// one AddLine adds nothing.
constexpr std::array<std::int32_t, 5> kOfflineDays = {3, 7, 14, 21, 30};
// The weekly series starts after 31 days, one day past the last entry of kOfflineDays. With 24
// reminders a week apart, the last one falls at 31 + 23 * 7 = 192 days, or 16,588,800 seconds,
// well inside the 32-bit delay.
constexpr std::int32_t kLongOfflineStart = 2'678'400;
constexpr std::int32_t kWeek = 604'800;
constexpr int kLongOfflineCount = 24;
const engine::Color kColor{58.0f / 255.0f, 169.0f / 255.0f, 195.0f / 255.0f, 1.0f / 255.0f};

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. The placeholder must not be empty: an empty one matches at
// every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// Null covers three cases alike: no library, no such item, and an item without texts. A non-null
// result therefore has at least one text, which RandomVariant and Make rely on.
NotificationLibItem* ItemWithTexts(std::string_view identifier) {
    NotificationLibrary* library = NotificationLibrary::Instance();
    NotificationLibItem* item = library ? library->GetItemByIdentifier(identifier) : nullptr;
    return item != nullptr && !item->text.empty() ? item : nullptr;
}

// One of the item's texts, uniformly at random; the item has at least one.
std::size_t RandomVariant(const NotificationLibItem& item) {
    // The upper bound is taken as exclusive, so the result can index the texts directly.
    return static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(item.text.size())));
}

// Whole seconds, held in the 32-bit range of a notification's delay.
std::int32_t ClampSeconds(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The pointers are stored, not owned, and must outlive their use here. Analytics is tested before
// each use; the player, character, energy, money, offer and quest controllers are used by
// BuildLines without a test, so they have to be present when it runs.
NotificationService::NotificationService(
    GameStorageController* storageController, AnalyticsService* analyticsService,
    PlayerController* playerController, SettingsController* settingsController,
    CharactersController* characterController, EnergyController* energyController,
    MoneyController* moneyController, FreeOffersController* freeOffersController,
    DailyQuestsController* dailyQuestsController)
    : _storageController(storageController),
      _analyticsService(analyticsService),
      _playerController(playerController),
      _settingsController(settingsController),
      _characterController(characterController),
      _energyController(energyController),
      _moneyController(moneyController),
      _freeOffersController(freeOffersController),
      _dailyQuestsController(dailyQuestsController) {}

// Defined here because the header only forward-declares AndroidNotificationCenter, and destroying
// the unique_ptr needs the complete type.
NotificationService::~NotificationService() = default;

void NotificationService::Initialize() {
    // The log is reported before the center is created, and needs nothing from it.
    SendAnalytics();
    _center = std::make_unique<vornhald::plugins::AndroidNotificationCenter>();
    _center->Initialize();
    _center->RegisterChannel(vornhald::plugins::AndroidNotificationChannel(
        ChannelId, "Game channel", vornhald::plugins::EImportance::Low));
    // Set last, because the other methods take this flag as proof that _center exists and the
    // channel is registered.
    _isInitialized = true;
}

// Reads log lines of the form kind, dot, id: "send.12" becomes a Send event for id 12 and
// "click.12" a Click event. Lines without a dot or with another kind are passed over silently,
// while a known kind with a bad id leaves a warning.
void NotificationService::SendAnalytics() {
    for (const std::string& line : vornhald::plugins::AndroidNotificationLog::GetData()) {
        const std::size_t dot = line.find('.');
        if (dot == std::string::npos) continue;
        const std::string kind = line.substr(0, dot);
        if (kind != "send" && kind != "click") continue;
        char* end = nullptr;
        const std::string idText = line.substr(dot + 1);
        const long id = std::strtol(idText.c_str(), &end, 10);
        // The empty test is needed because strtol gives 0 for an empty text and stops at its
        // terminator, which would otherwise pass as a valid id 0. The terminator test rejects
        // trailing characters, as in "12x".
        if (idText.empty() || *end != '\0' || id < std::numeric_limits<std::int32_t>::min() ||
            id > std::numeric_limits<std::int32_t>::max()) {
            Debug::LogWarning("NotificationService: unreadable notification log line " + line);
            continue;
        }
        const NotificationType type = kind == "send" ? NotificationType::Send : NotificationType::Click;
        if (_analyticsService)
            _analyticsService->LogEvent(NotificationEvent(type, static_cast<std::int32_t>(id),
                                                          _playerController, _settingsController));
    }
}

// Only queues: nothing reaches the notification center until RunNotificationsLines, which then
// treats the entry like the lines it builds itself, with the same spacing and allowed hours.
void NotificationService::ScheduleNotification(GameNotification notification) {
    _pendingNotifications.push_back(std::move(notification));
}

void NotificationService::ScheduleTestNotification() {
    if (!_isInitialized) return;
    // The 60 seconds are the requested delay; the later spacing and hour steps can still move it.
    AddLine(NotificationLibrary::MUTATION_DONE, 60);
}

// The variant must be a valid index into the item's texts. The id comes from the chosen text and
// not from the reminder, so two reminders that draw the same text carry the same id. Fields not
// set here, such as the custom view names and the repeat interval, keep their defaults.
GameNotification NotificationService::Make(const NotificationLibItem& item, std::size_t variant,
                                           std::int32_t timeToWait, ENotificationType type,
                                           bool energyIcons) {
    const auto& text = item.text[variant];
    GameNotification notification;
    notification.Type = type;
    notification.Id = text.uniqId;
    notification.Title = text.title;
    notification.TextContent = text.message;
    notification.TimeToWait = timeToWait;
    notification.Priority = item.priority;
    notification.EnableLog = true;
    notification.ChannelId = ChannelId;
    notification.SmallIcon = energyIcons ? "live_w" : "meta_w";
    notification.LargeIcon = energyIcons ? "live" : "meta";
    notification.ClearFlag = item.clearFlag;
    notification.Color = kColor;
    return notification;
}

// The delay is passed on unchecked, so a caller that wants no reminder for a zero or negative time
// has to test it first.
bool NotificationService::AddLine(std::string_view identifier, std::int32_t timeToWait,
                                  ENotificationType type, bool energyIcons) {
    const NotificationLibItem* item = ItemWithTexts(identifier);
    if (item == nullptr) return false;
    ScheduleNotification(
        Make(*item, RandomVariant(*item), timeToWait, type, energyIcons));
    return true;
}

// Appends to the pending list without clearing it, so entries queued earlier stay and a second
// call would add the lines again. Delays are counted from now and are still raw: the spacing and
// the allowed hours come in later steps.
void NotificationService::BuildLines() {
    const std::int32_t serverTime = TimeUtil::GetCachedServerTime();

    for (const auto& card : _characterController->GetBurnItems()) {
        // The warning comes an hour before the card burns: with 5000 seconds left it is due in
        // 1400. A card with an hour or less left gets none.
        const std::int32_t wait = card.GetBurnRemainingTime() - SecondsInHour;
        if (wait > 0) AddLine(NotificationLibrary::BURN_POPUP, wait);
    }

    // One pass finds two different extremes: the card whose modification ends soonest, and the
    // longest recovery, so that the resting reminder comes when the last card has recovered. With
    // recoveries of 600 and 4000 seconds it waits 4000. Cards whose modification time is not
    // positive are ignored.
    const CharactersData::Character* modified = nullptr;
    std::int32_t largestRecovery = 0;
    for (const auto& card : _characterController->GetCollectionItems()) {
        const std::int32_t modify = card.GetModifyRemainingTime();
        if (modify > 0 && (modified == nullptr || modify < modified->GetModifyRemainingTime()))
            modified = &card;
        largestRecovery = std::max(largestRecovery, card.GetRecoveryRemainingTime());
    }
    if (modified != nullptr) {
        if (const NotificationLibItem* item = ItemWithTexts(NotificationLibrary::MUTATION_DONE)) {
            // Built by hand instead of through AddLine, because the card's name has to be put into
            // the text before the notification is queued.
            GameNotification notification =
                Make(*item, RandomVariant(*item),
                     modified->GetModifyRemainingTime(), ENotificationType::Default, false);
            notification.TextContent =
                ReplaceAll(notification.TextContent, "{CharacterName}", modified->Name);
            ScheduleNotification(std::move(notification));
        }
    }
    if (largestRecovery > 0) AddLine(NotificationLibrary::RESTING_DONE, largestRecovery);

    AddLine(NotificationLibrary::ENERGY_FULL, _energyController->GetTimeToFull(),
            ENotificationType::Default, true);

    const auto battles = _characterController->GetBattleItems();
    // The soonest time starts from the first card, so the list must not be empty. One reminder
    // stands for all battles and is due when the first of them ends.
    if (!battles.empty()) {
        std::int32_t soonest = battles.front().GetBattleRemainingTime();
        for (const auto& card : battles) soonest = std::min(soonest, card.GetBattleRemainingTime());
        AddLine(NotificationLibrary::BATTLE_DONE, soonest);
    }

    // Subtracted in 64 bits, so that a far-off or unset end time cannot overflow; a bet already
    // over gives zero or less and no reminder.
    const std::int64_t betLeft =
        static_cast<std::int64_t>(_playerController->LocalData().LastBetEndTime) - serverTime;
    if (betLeft > 0) AddLine(NotificationLibrary::BET_COMPLETE, ClampSeconds(betLeft));

    // However many quests have a reward ready, a single reminder is queued. Its delay is 0, so its
    // real time comes from the spacing and the allowed hours.
    bool questDropReady = false;
    for (const auto& day : _dailyQuestsController->GetDays()) {
        for (const auto& quest : day.Quests) {
            questDropReady |= quest.State == static_cast<std::int32_t>(EQuestState::DropReady);
        }
    }
    if (questDropReady) AddLine(NotificationLibrary::QUESTS_HAS_DROP, 0, ENotificationType::QuestsHasDrop);

    if (ShopLibrary* shop = ShopLibrary::Instance()) {
        bool chestAffordable = false;
        for (const ShopLibItem* chest : shop->GetItemsByType(ShopTypeLibrary::Chest)) {
            const Price price(chest->price);
            std::string currency;
            // The count test leaves out chests with no price in the first currency; without it, a
            // chest that costs nothing there could count as affordable.
            if (price.GetCurrency1Count() > 0 && _moneyController->HasEnough(price, currency))
                chestAffordable = true;
        }
        if (chestAffordable) AddLine(NotificationLibrary::CHEST_CAN_BUY, 0, ENotificationType::ChestCanBuy);

        bool giftWaiting = false;
        for (const ShopLibItem* gift : shop->GetItemsByType(ShopTypeLibrary::GiftFree)) {
            // One uncollected gift is enough, and further ones do not add reminders.
            if (!_freeOffersController->CheckCollected(gift->id)) giftWaiting = true;
        }
        if (giftWaiting) AddLine(NotificationLibrary::BANK_FREE, 0, ENotificationType::BankFree);
    }

    AddLine(NotificationLibrary::QUESTS_WEEK_UPDATE, _dailyQuestsController->GetDuringTime());

    for (const std::int32_t days : kOfflineDays) {
        // The largest product, 30 * 86400 = 2,592,000, fits the 32-bit delay.
        AddLine(NotificationLibrary::OfflineIdentifier(days), days * SecondsInDay,
                ENotificationType::Offline);
    }
    if (const NotificationLibItem* item = ItemWithTexts(NotificationLibrary::OFFLINE_LONG)) {
        // Drawn once, outside the loop, so the whole weekly series shows the same text and carries
        // the same id.
        const std::size_t variant = RandomVariant(*item);
        for (int i = 0; i < kLongOfflineCount; ++i) {
            ScheduleNotification(Make(*item, variant, kLongOfflineStart + i * kWeek,
                                      ENotificationType::Offline, false));
        }
    }
}

// Puts the more important reminders first and gives the others at least an hour's distance. With
// delays 5000, 6000 and 20000 in order of priority, the second is 1000 seconds behind the first
// and moves to 5000 + 3600 = 8600, while the third is far enough away and stays. A fourth with
// delay 100 would move to 23600, behind the more important ones.
void NotificationService::ValidatePriority() {
    // The stable sort keeps the order in which equal priorities were queued, so the order of the
    // steps in BuildLines decides between them.
    std::stable_sort(_pendingNotifications.begin(), _pendingNotifications.end(),
                     [](const GameNotification& a, const GameNotification& b) {
                         return a.Priority < b.Priority;
                     });
    std::int64_t last = 0;
    for (std::size_t i = 0; i < _pendingNotifications.size(); ++i) {
        GameNotification& notification = _pendingNotifications[i];
        // Come-back reminders keep their day count, and as they leave the last time untouched they
        // do not push the others days ahead.
        if (notification.Type == ENotificationType::Offline) continue;
        // The first entry of the list keeps its own delay, even one under an hour. The difference
        // is taken in 64 bits because the last time is a 64-bit value.
        if (i > 0 && notification.TimeToWait - last < SecondsInHour) {
            last += SecondsInHour;
            notification.TimeToWait = ClampSeconds(last);
        } else {
            last = notification.TimeToWait;
        }
    }
}

void NotificationService::ValidateTimeIntervals(const DateTime& now) {
    // These defaults cover the whole day, so neither shift below applies when the library gives no
    // range.
    std::int32_t from = 0;
    std::int32_t to = 23;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Both ends are read by index, so a range with fewer than two entries counts as missing.
    if (client != nullptr && client->notification && client->notification->scheduleRange.size() >= 2) {
        from = client->notification->scheduleRange[0];
        to = client->notification->scheduleRange[1];
    } else {
        // Without the allowed hours every hour is allowed.
        Debug::LogWarning("NotificationService: no notification.scheduleRange, hours left as they are");
    }
    for (GameNotification& notification : _pendingNotifications) {
        DateTime fire = now.AddSeconds(notification.TimeToWait);
        // The hour is that of the local clock, since the caller passes local time. Both ends of
        // the range are allowed: with 9 to 21, a reminder at 21:59 stays where it is.
        const int hour = fire.Hour();
        if (hour < from) {
            // Whole hours are added, so minutes and seconds are kept: with a range from 9, a
            // reminder at 02:30 gets 7 hours and fires at 09:30.
            fire = fire.AddSeconds(static_cast<double>(from - hour) * SecondsInHour);
        } else if (hour > to) {
            fire = fire.AddSeconds(static_cast<double>(std::abs(hour - from)) * SecondsInHour);
        }
        // The moved moment is turned back into a delay from the same `now`, because the
        // notification center is given seconds to wait and not a date.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(fire.Value() - now.Value()).count();
        notification.TimeToWait = ClampSeconds(seconds);
    }
}

// Uses _center without a test, so it must run only after Initialize; RunNotificationsLines checks
// that.
void NotificationService::ScheduleAll() {
    std::string ids;
    for (const GameNotification& notification : _pendingNotifications) {
        Debug::LogWarning(fmt::format("schedule notification id {0}, TimeToWait = {1}",
                                      notification.Id, notification.TimeToWait));
        if (_analyticsService)
            _analyticsService->LogEvent(NotificationEvent(
                NotificationType::Start_timer, notification.Id, _playerController, _settingsController));
        vornhald::plugins::AndroidNotification scheduled;
        scheduled.Id = notification.Id;
        scheduled.ChannelId = notification.ChannelId;
        scheduled.Title = notification.Title;
        scheduled.TextContent = notification.TextContent;
        scheduled.SmallIcon = notification.SmallIcon;
        scheduled.LargeIcon = notification.LargeIcon;
        scheduled.TimeToWait = notification.TimeToWait;
        scheduled.ShowInterval = notification.ShowInterval;
        scheduled.EnableLog = notification.EnableLog;
        scheduled.NoClearFlag = notification.ClearFlag;
        scheduled.Color = notification.Color;
        scheduled.UseCustomSmallView = notification.UseCustomSmallView;
        scheduled.UseTextWithCustomSmallView = notification.UseTextWithCustomSmallView;
        scheduled.UseLargeIconWithCustomSmallView = notification.UseLargeIconWithCustomSmallView;
        scheduled.SmallView = notification.SmallView;
        scheduled.SmallViewBackground = notification.SmallViewBackground;
        scheduled.SmallViewBackgroundElement = notification.SmallViewBackgroundElement;
        scheduled.SmallViewIconElement = notification.SmallViewIconElement;
        scheduled.SmallViewTitleElement = notification.SmallViewTitleElement;
        scheduled.SmallViewDescriptionElement = notification.SmallViewDescriptionElement;
        _center->ScheduleNotification(scheduled);
        // Gives text such as "12,15,15", the format that CancelNotificationsLines splits again.
        // Repeated ids are kept.
        if (!ids.empty()) ids += ",";
        ids += std::to_string(notification.Id);
    }
    // With nothing scheduled the stored list is left as it is, not overwritten with an empty text.
    if (!_pendingNotifications.empty()) _storageController->LocalStorage().Save(SaveKey, ids);
    // Emptied so that the next run starts afresh and does not schedule these entries a second
    // time.
    _pendingNotifications.clear();
}

// The order matters: spacing needs the complete list, and the allowed hours are applied to the
// spaced delays, so the final times respect the range. Only then are the entries handed over.
void NotificationService::RunNotificationsLines() {
    if (!_isInitialized) return;
    BuildLines();
    ValidatePriority();
    ValidateTimeIntervals(vornhald::utils::TimeUtil::UtcNow().ToLocalTime());
    ScheduleAll();
}

// Withdraws what is already on display at once, while the reminders still waiting are cancelled
// when storage answers with the saved ids.
void NotificationService::CancelNotificationsLines() {
    if (!_isInitialized) return;
    _center->CancelDisplayedNotifications();
    auto& storage = _storageController->LocalStorage();
    std::weak_ptr<bool> alive = _alive;
    storage.Load(SaveKey, [this, alive](vornhald::storage::ReadResult result) {
        // The callback holds a plain `this`, so this test must come before any member is touched:
        // the answer may arrive after the service is destroyed.
        if (alive.expired()) return;
        if (!result.IsSuccess || !result.Data || result.Data->empty()) return;
        std::size_t start = 0;
        const std::string& text = *result.Data;
        // The end of the text counts as a last comma, so "12,15" gives "12" and then "15". The
        // start then passes the size, which ends the loop.
        while (start <= text.size()) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            const std::string part = text.substr(start, comma - start);
            char* end = nullptr;
            const long id = std::strtol(part.c_str(), &end, 10);
            // Empty or non-numeric pieces are skipped, so one damaged entry does not keep the
            // others from being cancelled.
            if (!part.empty() && *end == '\0') _center->CancelPendingNotification(static_cast<std::int32_t>(id));
            start = comma + 1;
        }
        // Removed after use, so that a later resume does not cancel the same ids again.
        _storageController->LocalStorage().Remove(SaveKey);
    });
}

// Acts on the notification center alone: an entry still in the pending list is not removed, and
// the saved id list stays unchanged.
void NotificationService::CancelNotification(std::int32_t id) {
    if (!_isInitialized) return;
    _center->CancelPendingNotification(id);
}

}  // namespace kestrune
