#include "methods/Methods.h"

#include "DropGranter.h"
#include "FixedQuests.h"
#include "GameLibrary.h"
#include "WeekQuests.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Claims the fixed quest "questId" when it is done and not yet claimed, and grants its drop.
json::Value FixedQuestQuestReward(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto questId = ParseInt(context.RequireArg("questId"), "questId");
    const GameLibrary library(context.fixtures);
    const json::Value* item = library.Find("fixedQuest", questId);
    if (item == nullptr) Refuse("no such fixed quest");
    json::Value* entry = FixedQuests(player.record).Find(questId);
    if (entry == nullptr || entry->value("state", 0) != WeekQuests::kDropReady)
        Refuse("the quest is not ready to claim");
    const auto now = context.clock.NowSeconds();
    (*entry)["state"] = WeekQuests::kComplete;
    (*entry)["lastUpdateStamp"] = now;
    DropGranter granter(library, context.random, now);
    json::Value drops = granter.GrantAll(player, item->value("drop", json::Value::array()));
    context.store.Save(player);
    return {{"drop", drops}};
}

}  // namespace kestrune::devserver::methods
