#pragma once

#include "MethodContext.h"
#include "WeekQuests.h"

#include "platform/json/Value.h"

#include <cstdint>

// What the week-quest handlers share.
namespace kestrune::devserver::methods {

// Quest types of the library that the client reports by their own methods.
inline constexpr std::int64_t kQuestOpenChests = 8;
inline constexpr std::int64_t kQuestBuyChests = 9;
inline constexpr std::int64_t kQuestShare = 16;
inline constexpr std::int64_t kQuestFreeGifts = 17;

// The player's week; refused when the player has none.
WeekQuests RequireWeek(Player& player, std::int64_t now);
// The quest of that id; refused when the week has none.
json::Value& RequireQuest(WeekQuests& week, std::int64_t questId, int* day = nullptr);
// The quest of that id on the open day `day` of a running week; refused otherwise.
json::Value& RequireOpenQuest(WeekQuests& week, std::int64_t day, std::int64_t questId);
// The answer of "questWeek.generate" and "questWeek.complete": the player, no events or drops.
json::Value WeekAnswer(MethodContext& context, const Player& player);
// The answer of a method that reports one action of a quest type: the quests of that type
// advance by one; "weekQuestChanges" lists them (empty when none advanced).
json::Value AdvanceQuestsOfType(MethodContext& context, std::int64_t questType);
// Claims the quests ready to claim among `ids` and grants their drops; the others are left
// out. The answer's "events" and "drop".
json::Value ClaimQuests(MethodContext& context, const std::vector<std::int64_t>& ids,
                        bool refuseNotReady);

}  // namespace kestrune::devserver::methods
