/*
 * Tests the JSON context that analytics events carry: which keys are there, in what order, and how
 * values are written. Events are built directly, with null controllers or with a real player where
 * its keys matter, and the context is read without sending anything. Key names and letter case are
 * compared exactly, so a changed spelling of a tested key fails here. A few static helpers, such
 * as the memory limit and the order of bets, are tested on plain values.
 */
#include "app/analytics/ActionBankEvent.h"
#include "app/analytics/AddCharSlotEvent.h"
#include "app/analytics/AdvButtonEvent.h"
#include "app/analytics/AllFightButtonEvent.h"
#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"
#include "app/analytics/BattleEvent.h"
#include "app/analytics/BuyBankEvent.h"
#include "app/analytics/BuyOfferBankEvent.h"
#include "app/analytics/CharBurningEvent.h"
#include "app/analytics/CharDeleteEvent.h"
#include "app/analytics/CharLogEvent.h"
#include "app/analytics/CharModificationEvent.h"
#include "app/analytics/CharModificationRevertEvent.h"
#include "app/analytics/CharZoomEvent.h"
#include "app/analytics/DailyQuestEvent.h"
#include "app/analytics/EnterBankEvent.h"
#include "app/analytics/EventsMessageActionEvent.h"
#include "app/analytics/GetFreeOfferBankEvent.h"
#include "app/analytics/GetModifierEvent.h"
#include "app/analytics/GetNewCharEvent.h"
#include "app/analytics/GetRewardDailyQuestEvent.h"
#include "app/analytics/GetRewardEvent.h"
#include "app/analytics/MessageEventsWindowEvent.h"
#include "app/analytics/ModifierDeleteEvent.h"
#include "app/analytics/ModifierEvent.h"
#include "app/analytics/NotificationEvent.h"
#include "app/analytics/OpenCharTabEvent.h"
#include "app/analytics/OpenCollectionsEvent.h"
#include "app/analytics/OpenModifierTabEvent.h"
#include "app/analytics/PopUpEvent.h"
#include "app/analytics/ProfileWindowEvent.h"
#include "app/analytics/ProfileWindowSwitchLanguageEvent.h"
#include "app/analytics/ProfileWindowSwitchModeEvent.h"
#include "app/analytics/RateUsWindowEvent.h"
#include "app/analytics/SessionEvent.h"
#include "app/analytics/ShareButtonEvent.h"
#include "app/analytics/ShowMeHowEvent.h"
#include "app/analytics/ShowOfferBankEvent.h"
#include "app/analytics/StartAgeEvent.h"
#include "app/analytics/StartEvent.h"
#include "app/analytics/SubTutorialEvent.h"
#include "app/analytics/TutorialEvent.h"
#include "app/analytics/VornhaldAnalytics.h"
#include "app/analytics/VoteEvent.h"
#include "platform/json/FieldSerializer.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/EngineFixture.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

// Lists the keys in the order the context yields them, which lets a test check position and not
// just presence.
std::vector<std::string> Keys(const json::Value& context) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : context.items()) keys.push_back(key);
    return keys;
}

using AnalyticsEventsTest = testsupport::EngineTest;

TEST_F(AnalyticsEventsTest, WithoutAPlayerOnlyTheDeviceKeysComeBeforeTheEventsOwn) {
    const SessionEvent event("start", nullptr, nullptr);
    const auto keys = Keys(event.Context());
    // Guards the index arithmetic below: the size is unsigned, so with fewer than three keys
    // size() - 3 would wrap round to a huge index.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), "date");
    EXPECT_EQ(keys[keys.size() - 3], "cheater");
    EXPECT_EQ(keys[keys.size() - 2], "table");
    EXPECT_EQ(keys.back(), "type");
    EXPECT_EQ(event.Name(), "SessionEvent");
    // With nothing known these keys hold the number 0, unlike the nulls that a card without a
    // generation gives.
    for (const char* zero : {"server_date", "server_stamp", "ad_id", "country", "city",
                             "attribution", "campaign", "adset", "cheater"}) {
        EXPECT_EQ(event.Context()[zero], 0) << zero;
    }
    // The two have to be equal, so they must come from one reading of the clock; two readings
    // could fall on either side of a tick.
    EXPECT_EQ(event.Context()["date"], event.Context()["stamp"]);
}

TEST_F(AnalyticsEventsTest, PlayerKeysFollowTheDeviceKeys) {
    auto sync = std::make_shared<SyncController>();
    PlayerController player(testsupport::MakeTestGameStorage(), sync);
    player.Load(std::make_shared<ServerData>());
    player.LoadLocalData(std::make_shared<LocalData>());
    // Set after LoadLocalData has put the local data in place, and before the event is built from
    // it.
    player.LocalData().SessionId = 12;
    const PopUpEvent event(PopUpStatus::Open, PopUpPlace::Engineering_works, &player, nullptr);
    const auto& context = event.Context();
    EXPECT_EQ(context["session_id"], 12);
    EXPECT_EQ(context["max_level_now"], 1) << "no cards: 1";
    EXPECT_EQ(context["table"], "meta");
    // Lowered from Engineering_works; the underscore is part of the enumerator and stays.
    EXPECT_EQ(context["place"], "engineering_works");
    EXPECT_EQ(context["status"], "open");
    player.Dispose();
}

TEST_F(AnalyticsEventsTest, EnumerationNamesAreLoweredWhereTheEventSaysSo) {
    const SubTutorialEvent none(SubTutorialType::None, 2, nullptr, nullptr);
    // None keeps its capital here, and the step becomes 0 although 2 is passed in.
    EXPECT_EQ(none.Context()["type"], "None");
    EXPECT_EQ(none.Context()["step"], 0);
    const ShowMeHowEvent noStatus(ShowMeHowPlace::select_mod, ShowMeHowStatus::none, nullptr,
                                  nullptr);
    // A status of none leaves the key out altogether instead of writing the word.
    EXPECT_FALSE(noStatus.Context().contains("status"));
    EXPECT_EQ(noStatus.Context()["place"], "select_mod");
    // Lowering adds no separators, so the word breaks that capitals gave are lost.
    EXPECT_EQ(Lower(PaymantPlace::SaveBurningCardOffer), "saveburningcardoffer");
    EXPECT_EQ(Lower(PopUpPlace::PendingBilling), "pendingbilling");
    const RateUsWindowEvent rate(RateUsWindowStatus::Rate, 4, "profile", 1, nullptr, nullptr);
    // Logged as a number, unlike the status of PopUpEvent, which is a name.
    EXPECT_EQ(rate.Context()["status"], 2);
    // The key begins with a space; a lookup without it would not find this entry.
    EXPECT_TRUE(rate.Context().contains(" counter"));
}

TEST_F(AnalyticsEventsTest, FloatsKeepTheirDigitsAndMemoryIsBounded) {
    const StartAgeEvent age(1.1f, nullptr, nullptr);
    // 1.1f must come out as 1.1 and not with the digits of its double value, which begin
    // 1.10000002384. The closing brace in the searched text shows that counter ends the record.
    EXPECT_NE(VornhaldAnalytics::MakeRecord(age.Context()).find("\"counter\":1.1}"),
              std::string::npos);
    EXPECT_EQ(AnalyticsEvent::UsedMemory(300ULL * 1024 * 1024), 314572800u);
    // 5 GiB is 5368709120 bytes, more than 32 unsigned bits hold, so the result stops at
    // 4294967295; a plain cast would wrap to 1073741824. The 300 MiB above pass through unchanged.
    EXPECT_EQ(AnalyticsEvent::UsedMemory(5ULL * 1024 * 1024 * 1024), 4294967295u);
}

TEST_F(AnalyticsEventsTest, CardWithoutAGenerationLogsNullsForIt) {
    CharactersData::Character card;
    card.Id = "c1";
    card.LibId = 101;
    // The card has an id and a library id but no generation, so the values that depend on one are
    // null while the two ids are still logged.
    const CharDeleteEvent event(&card, nullptr, nullptr);
    EXPECT_EQ(event.Context()["character_id"], "c1");
    EXPECT_TRUE(event.Context()["generation_id"].is_null());
    EXPECT_TRUE(event.Context()["mod_level"].is_null());
    EXPECT_EQ(event.Context()["char_id"], 101);
}

TEST_F(AnalyticsEventsTest, DropKeysListModifiersInThousandsThenParts) {
    DropData modifiers;
    modifiers.id = 4;
    modifiers.data.modifiers = std::vector<DropData::Data::Modifier>{{7, 1}, {8, 2}};
    DropData parts;
    parts.id = 7;
    parts.data.parts = std::vector<DropData::Data::Parts>{{9, 3}};
    Drops drops(std::vector<DropData>{modifiers, parts});
    const GetRewardEvent event("chest", RewardStatus::Active, &drops, nullptr, nullptr);
    // The aggregator always holds an energy part (0 here).
    EXPECT_EQ(event.Context()["energy_update"], 0);
    EXPECT_EQ(event.Context()["status"], "active");
    // The second value of each entry is what gets logged: modifiers 1 and 2 times 1000, parts 3 as
    // it stands. The ids 7, 8 and 9 do not appear in the array.
    EXPECT_EQ(event.Context()["mod_part_update_array"].dump(), "[1000,2000,3]")
        << event.Context().dump();
}

// The bets are sorted by size, not just kept or reversed: 3, 5 and 5, 3 both come out as 3, 5 with
// false. True puts the larger first, and a single bet passes through as it is.
TEST_F(AnalyticsEventsTest, BetsAreLoggedInThePlayersOrder) {
    EXPECT_EQ(BattleEvent::OrderBets({3, 5}, true), (std::vector<std::int32_t>{5, 3}));
    EXPECT_EQ(BattleEvent::OrderBets({3, 5}, false), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(BattleEvent::OrderBets({5, 3}, false), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(BattleEvent::OrderBets({4}, true), (std::vector<std::int32_t>{4}));
}

TEST_F(AnalyticsEventsTest, NotificationWithoutALibraryHasNoGroupAndATimerHasItsTarget) {
    const NotificationEvent sent(NotificationType::Send, 41, nullptr, nullptr);
    EXPECT_EQ(sent.Context()["table"], "notifications");
    EXPECT_EQ(sent.Context()["type"], "send");
    EXPECT_TRUE(sent.Context()["notification_group"].is_null());
    // Absent, not null: a send event carries no target at all, while its group key above holds a
    // null.
    EXPECT_FALSE(sent.Context().contains("target_stamp"));
    const NotificationEvent timer(NotificationType::Start_timer, 41, nullptr, nullptr);
    EXPECT_EQ(timer.Context()["type"], "start_timer");
    EXPECT_TRUE(timer.Context().contains("target_stamp"));
}

}  // namespace
}  // namespace kestrune
