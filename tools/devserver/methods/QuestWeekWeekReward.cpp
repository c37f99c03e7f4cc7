/*
 * Grants the drops of a week's point chest, working from two sources: the player's week record
 * holds the points and the indexes already opened, and the library's "questWeek" item, found by
 * the record's "libId", holds each chest's price and drops. The checks run from the index to
 * earlier opening to points, and the grant comes last.
 */
#include "methods/Methods.h"

#include "GameContent.h"
#include "GameRules.h"
#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

#include <algorithm>

namespace kestrune::devserver::methods {

// Opens the point chest "index" of the week: refused without the chest's points, or when it
// was opened before.
json::Value QuestWeekWeekReward(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto index = ParseInt(context.RequireArg("index"), "index");
            const auto now = context.clock.NowSeconds();
            WeekQuests week = RequireWeek(player, now);
            const GameContent& library = rules.Content();
            json::Value& record = week.Week();
            const json::Value* item = library.Item("questWeek", record.value("libId", 0));
            if (item == nullptr) Refuse("no such week of quests");
            const json::Value chests = item->value("pointsDrop", json::Value::array());
            if (index < 0 || index >= static_cast<std::int64_t>(chests.size()))
                Refuse("no such chest");
            const json::Value& chest = chests[static_cast<std::size_t>(index)];
            json::Value& opened = record["pointsDropIndexes"];
            if (!opened.is_array()) opened = json::Value::array();
            if (std::find(opened.begin(), opened.end(), json::Value(index)) != opened.end())
                Refuse("the chest is open already");
            // Points are compared and not spent, so one total can open several chests: with 50
            // points, chests asking 20 and 50 both open.
            if (record.value("totalPoints", std::int64_t{0}) <
                chest.value("points", std::int64_t{0}))
                Refuse("not enough points for the chest");
            // The stored index is what makes the search above refuse a second opening.
            opened.push_back(index);
            json::Value drops = rules.GrantAll(player, chest.value("drop", json::Value::array()));
            return {{"events", json::Value::array()}, {"drop", drops}};
        });
}

}  // namespace kestrune::devserver::methods
