/*
 * Pays out a finished fixed quest by moving its stored entry from ready to complete and granting
 * the library item's drop, within the one change that WithPlayer saves.
 */
#include "methods/Methods.h"

#include "FixedQuests.h"
#include "GameContent.h"
#include "GameRules.h"
#include "WeekQuests.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Claims the fixed quest "questId" when it is done and not yet claimed, and grants its drop.
json::Value FixedQuestQuestReward(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto questId = ParseInt(context.RequireArg("questId"), "questId");
            const GameContent& library = rules.Content();
            const json::Value* item = library.Item("fixedQuest", questId);
            if (item == nullptr) Refuse("no such fixed quest");
            json::Value* entry = FixedQuests(player.record).Find(questId);
            // A claimed quest stands at kComplete and fails this test just as an unfinished one
            // does, so a repeated claim is refused before anything is granted.
            if (entry == nullptr || entry->value("state", 0) != WeekQuests::kDropReady)
                Refuse("the quest is not ready to claim");
            const auto now = context.clock.NowSeconds();
            (*entry)["state"] = WeekQuests::kComplete;
            (*entry)["lastUpdateStamp"] = now;
            // The entry is written before the grant, which changes the same player, and is not
            // used afterwards.
            json::Value drops = rules.GrantAll(player, item->value("drop", json::Value::array()));
            return {{"drop", drops}};
        });
}

}  // namespace kestrune::devserver::methods
