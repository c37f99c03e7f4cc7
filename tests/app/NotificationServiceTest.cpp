/*
 * Tests how notifications are built from the library, moved in time, scheduled and cancelled. The
 * fixture wires a real service to real controllers and storage, while a recording bridge takes the
 * place of Android, so cancels can be counted as bridge calls. Tests either fill the pending list
 * by hand and run one validation step on it, or let the service build the list and follow it to
 * storage and back. Results are read from three places: the pending list, the stored id string and
 * the recorded calls.
 */
#include "app/notifications/NotificationService.h"

#include "app/analytics/AnalyticsService.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/NotificationLibrary.h"
#include "core/plugins/PluginTest.h"
#include "platform/android/RecordingBridge.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/FreeOffersController.h"
#include "player/MoneyController.h"
#include "player/SessionControllersFixture.h"
#include "player/storage/GamePrefsStorage.h"
#include "support/FakeAndroidSystem.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

using vornhald::utils::DateTime;

// Every line's library item, with one text each (the long come-back line too), and the allowed
// hours 10 to 22.
constexpr const char* kLibrary = R"({
  "control": {"client": {"notification": {"scheduleRange": [10, 22], "dummyDelay": 30}}},
  "notificationMobile": [
    {"id": 1, "name": "energy.full", "text": [{"uniqId": 11, "title": "t", "message": "m"}], "priority": 4},
    {"id": 2, "name": "quests.weekUpdate", "text": [{"uniqId": 12, "title": "t", "message": "m"}], "priority": 9},
    {"id": 3, "name": "offline.3d", "text": [{"uniqId": 13, "title": "t", "message": "m"}], "priority": 20},
    {"id": 4, "name": "offline.31d+", "text": [{"uniqId": 14, "title": "t", "message": "m"}], "priority": 30},
    {"id": 5, "name": "mutation.done", "text": [], "priority": 2}
  ]})";

// The service gets raw pointers to the storage and the controllers held here, so they have to
// outlive it.
class NotificationServiceTest : public testing::SessionControllersTest {
protected:
    // The base SetUp comes first, as the controllers below take its player. The bridge goes in
    // before the service is made, and the libraries are loaded before a test builds lines from
    // them.
    void SetUp() override {
        SessionControllersTest::SetUp();
        android::Bridge::Install(bridge);
        document = std::make_shared<LibrariesData>(json::FromJson<LibrariesData>(kLibrary));
        notifications.Load(document);
        control.Load(document);
        storage = testsupport::MakeTestGameStorage();
        characters = std::make_unique<CharactersController>(player, nullptr, nullptr);
        energy = std::make_unique<EnergyController>(player, nullptr);
        money = std::make_unique<MoneyController>(player);
        freeOffers = std::make_unique<FreeOffersController>(player);
        quests = std::make_unique<DailyQuestsController>(player);
        service = std::make_unique<NotificationService>(
            storage.get(), nullptr, player.get(), nullptr, characters.get(), energy.get(),
            money.get(), freeOffers.get(), quests.get());
    }
    void TearDown() override {
        // The service goes first, while the bridge is still installed and the objects it points to
        // are alive.
        service.reset();
        android::Bridge::Install(nullptr);
        SessionControllersTest::TearDown();
    }

    // A bare notification with just the fields these tests vary; the wait is in seconds.
    static GameNotification Pending(std::int32_t wait, std::int32_t priority,
                                    ENotificationType type = ENotificationType::Default) {
        GameNotification notification;
        notification.TimeToWait = wait;
        notification.Priority = priority;
        notification.Type = type;
        return notification;
    }

    // The waits in the list's current order, so comparing them checks the sorting as well as the
    // times.
    std::vector<std::int32_t> Waits() const {
        std::vector<std::int32_t> waits;
        for (const auto& each : service->PendingNotifications()) waits.push_back(each.TimeToWait);
        return waits;
    }

    // The value is returned right after Load, so this relies on the local storage calling back
    // before Load returns.
    std::optional<std::string> StoredIds() {
        std::optional<std::string> stored;
        storage->LocalStorage().Load(NotificationService::SaveKey,
                                     [&](vornhald::storage::ReadResult result) { stored = result.Data; });
        return stored;
    }

    // Calls of `member` on any object or class.
    std::size_t Calls(std::string_view member) const {
        std::size_t count = 0;
        for (const auto& call : bridge->Calls()) count += call.member == member ? 1 : 0;
        return count;
    }

    std::shared_ptr<android::RecordingBridge> bridge = std::make_shared<android::RecordingBridge>();
    // Takes the bridge by reference, so the bridge has to be declared above it.
    testsupport::FakeAndroidSystem androidSystem{*bridge};
    std::shared_ptr<LibrariesData> document;
    NotificationLibrary notifications;
    ControlLibrary control;
    std::shared_ptr<GameStorageController> storage;
    std::unique_ptr<CharactersController> characters;
    std::unique_ptr<EnergyController> energy;
    std::unique_ptr<MoneyController> money;
    std::unique_ptr<FreeOffersController> freeOffers;
    std::unique_ptr<DailyQuestsController> quests;
    std::unique_ptr<NotificationService> service;
};

// Lower priority numbers come first, and a notification less than 3600 s after the one before is
// pushed later. The first case sorts to 100, 200, 7200: 200 becomes 100 + 3600 = 3700, and 7200,
// short of 3700 + 3600, becomes 7300. An offline one keeps its time and does not count as the one
// before: after 259200 the 600 becomes 3600, not 262800.
TEST_F(NotificationServiceTest, PrioritySpacingKeepsAnHourBetweenNotificationsButNotOfflineOnes) {
    struct Case {
        const char* name;
        std::vector<GameNotification> pending;
        std::vector<std::int32_t> expected;  // in priority order
    };
    const std::vector<Case> cases = {
        {"three close together", {Pending(200, 2), Pending(100, 1), Pending(7200, 3)},
         {100, 3700, 7300}},
        {"far apart stay", {Pending(100, 1), Pending(9000, 2)}, {100, 9000}},
        // The first non-offline notification keeps its time only when it stands first.
        {"after an offline one",
         {Pending(259200, 1, ENotificationType::Offline), Pending(600, 5)}, {259200, 3600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& each : c.pending) service->ScheduleNotification(each);
        service->ValidatePriority();
        EXPECT_EQ(Waits(), c.expected);
        service->RunNotificationsLines();  // not initialised: nothing happens
        EXPECT_EQ(service->PendingNotifications().size(), c.pending.size());
        // The pending list is still filled at this point, so the next case needs a new service to
        // start with an empty one.
        service = std::make_unique<NotificationService>(storage.get(), nullptr, player.get(), nullptr,
                                                        characters.get(), energy.get(), money.get(),
                                                        freeOffers.get(), quests.get());
    }
}

// Waits count from a local midnight, so each is also a time of day: 6:30 is 23400 s, and four
// hours more give 37800 s, 10:30. The shift is in whole hours, so the minutes stay. The upper
// bound works on the hour and not the minute, which is why 22:40 still counts as within 22.
TEST_F(NotificationServiceTest, NotificationsMoveIntoTheAllowedHours) {
    struct Case {
        int hour, minute;
        int expectedSeconds;
    };
    const std::vector<Case> cases = {
        {6, 30, 4 * 3600},   // to 10:30 the same day
        {23, 15, 13 * 3600}, // to 12:15 the next day
        {22, 40, 0},         // stays
        {12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        const DateTime now(2026, 3, 10, 0, 0, 0, vornhald::utils::DateTimeKind::Local);
        const std::int32_t wait = c.hour * 3600 + c.minute * 60;
        service->ScheduleNotification(Pending(wait, 1));
        service->ValidateTimeIntervals(now);
        EXPECT_EQ(Waits(), (std::vector<std::int32_t>{wait + c.expectedSeconds}));
        service = std::make_unique<NotificationService>(storage.get(), nullptr, player.get(), nullptr,
                                                        characters.get(), energy.get(), money.get(),
                                                        freeOffers.get(), quests.get());
    }
}

// Four of the library's five lines give notifications, in the library's order. The ids come from a
// text's uniqId and not from the line's own id: energy.full has id 1 but yields 11.
TEST_F(NotificationServiceTest, TheLinesThatApplyAreBuiltFromTheLibrary) {
    service->BuildLines();
    const auto& pending = service->PendingNotifications();
    // energy.full (full energy: at once), the week update, offline.3d, then 24 long come-backs;
    // mutation.done has no texts and no card is modified anyway.
    ASSERT_EQ(pending.size(), 3u + 24u);
    EXPECT_EQ(pending[0].Id, 11);
    EXPECT_EQ(pending[0].TimeToWait, 0);
    EXPECT_EQ(pending[0].SmallIcon, "live_w");
    EXPECT_EQ(pending[0].ChannelId, "CommonGameChannel");
    EXPECT_EQ(pending[1].Id, 12);
    EXPECT_EQ(pending[1].SmallIcon, "meta_w");
    EXPECT_EQ(pending[2].Id, 13);
    EXPECT_EQ(pending[2].TimeToWait, 3 * 86400);
    EXPECT_EQ(pending[2].Type, ENotificationType::Offline);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(pending[3 + i].Id, 14);
        // The first comes after 31 days (2678400 s) and the others follow 7 days (604800 s) apart;
        // the last, i = 23, falls on day 192.
        EXPECT_EQ(pending[3 + i].TimeToWait, 2678400 + i * 604800);
    }
}

// Follows one batch through its life: scheduling empties the pending list and writes the ids to
// storage, then the cancel reads them back, cancels them and clears the key. Initialize has to
// come first, as RunNotificationsLines does nothing without it.
TEST_F(NotificationServiceTest, ScheduledIdsAreStoredAndCancelledWhenThePlayerComesBack) {
    service->Initialize();
    service->RunNotificationsLines();
    EXPECT_TRUE(service->PendingNotifications().empty());
    const auto stored = StoredIds();
    ASSERT_TRUE(stored.has_value());
    // The long come-back line repeats its one id.
    EXPECT_NE(stored->find("14,14,14"), std::string::npos) << *stored;
    // 26 commas separate 27 ids: one for each of the first three lines and 24 for the long one.
    EXPECT_EQ(std::count(stored->begin(), stored->end(), ','), 26);

    EXPECT_EQ(Calls("CancelPendingNotification"), 0u);
    service->CancelNotificationsLines();
    // One cancel per stored entry, repeats included, so id 14 is cancelled 24 times.
    EXPECT_EQ(Calls("CancelPendingNotification"), 27u);
    EXPECT_EQ(Calls("CancelDisplayedNotifications"), 1u);
    // A missing key and an empty string both pass here.
    EXPECT_EQ(StoredIds().value_or(""), "") << "the key is cleared";

    service->CancelNotificationsLines();  // nothing stored: only the shown ones are cleared
    EXPECT_EQ(Calls("CancelPendingNotification"), 27u);
    EXPECT_EQ(Calls("CancelDisplayedNotifications"), 2u);
}

}  // namespace
}  // namespace kestrune
