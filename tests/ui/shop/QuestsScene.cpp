/*
 * Builds the world a quests test runs in: a loaded player inside a running quest week, a small
 * game library, and two quest controllers over that player. The order matters. SetUp prepares the
 * player, the test edits the week and fixed records in place, and MakeControllers then wraps the
 * same player and hands the controllers to the recording game, which passes claims on to them.
 * TearDown lets go of the controllers before it disposes of the player they share.
 */
#include "ui/shop/QuestsScene.h"

#include "content/library/LibrariesData.h"
#include "player/LocalData.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/GameClientParts.h"

#include <chrono>

namespace uitest {

void QuestsTest::SetUp() {
    ShippedUiTest::SetUp();
    kestrune::TimeUtil::Reset();
    now = kestrune::TimeUtil::GetCachedServerTime();
    player = std::make_shared<kestrune::PlayerController>(
        testsupport::MakeTestGameStorage(), std::make_shared<kestrune::SyncController>());
    player->Load(std::make_shared<kestrune::ServerData>());
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    kestrune::DailyQuestData& week = Week();
    // Must match the questWeek id in LoadLibrary, whose chests open at 100, 300 and 600 points.
    week.LibId = 4;
    // The week began an hour ago and lasts seven days (604800 s), so it ends in 601200 s: a test
    // stands in the first day with the week still running.
    week.StartStamp = now - 3600;
    week.EndStamp = now - 3600 + 7 * 86400;
}

void QuestsTest::TearDown() {
    fixedQuestsController.reset();
    dailyQuests.reset();
    player->Dispose();
    kestrune::TimeUtil::Reset();
    ShippedUiTest::TearDown();
}

// The list is spliced in as raw JSON, so it must be a complete array; "[]" gives a library without
// fixed quests.
void QuestsTest::LoadLibrary(const std::string& fixedQuestList) {
    auto document = kestrune::LibrariesData::Parse(R"({
        "locale": {"screen": {"dailyQuest": {"title": "Quests", "timer": "Ends in", "day": "Day {day}",
                                             "claimBtn": "Claim", "todoBtn": "Go"}}},
        "control": {"client": {"timeoutShowHandQuestDuration": 3, "bubbleDelay": 3}},
        "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 1, "bundle": 3}],
        "quest": [{"id": 1, "title": "Win {count} battles", "type": 2, "enableHand": true},
                  {"id": 2, "title": "Share", "type": 16, "enableHand": true},
                  {"id": 3, "title": "Odd", "type": 25},
                  {"id": 4, "title": "Spend", "type": 7}],
        "questWeek": [{"id": 4, "pointsDrop": [
            {"type": 1, "points": 100, "drop": [{"id": 2, "data": {"currency2": 5}}]},
            {"type": 2, "points": 300, "drop": [{"id": 2, "data": {"currency2": 10}}]},
            {"type": 3, "points": 600, "drop": [{"id": 2, "data": {"currency2": 20}}]}]}],
        "fixedQuest": )" + fixedQuestList + "}");
    locale.Load(document);
    control.Load(document);
    modifiers.Load(document);
    quests.Load(document);
    fixedQuests.Load(document);
    questWeeks.Load(document);
}

void QuestsTest::MakeControllers() {
    dailyQuests = std::make_shared<kestrune::DailyQuestsController>(player);
    fixedQuestsController = std::make_shared<kestrune::FixedQuestsController>(player);
    // The game keeps plain pointers that start as null, so a claim made before this call is
    // recorded but changes nothing in the model.
    game.dailyQuests = dailyQuests.get();
    game.fixedQuests = fixedQuestsController.get();
}

kestrune::DailyQuestData& QuestsTest::Week() { return player->ServerData().DailyQuest; }

std::vector<kestrune::FixedQuestData::Quest>& QuestsTest::FixedRecords() {
    return player->ServerData().FixedQuests.Quests;
}

kestrune::DailyQuestData::Day::Quest QuestsTest::Quest(std::int32_t questId, std::int32_t libId,
                                                       std::int32_t state,
                                                       std::int32_t condition,
                                                       std::int32_t points) {
    kestrune::DailyQuestData::Day::Quest quest;
    quest.QuestId = questId;
    quest.LibId = libId;
    quest.State = state;
    quest.Condition = condition;
    quest.Points = points;
    return quest;
}

}  // namespace uitest
