/*
 * Rolls a started dungeon run back to an earlier boss and answers with the changed run; it grants
 * and charges nothing.
 */
#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The boss cheat: forgets the bosses from "bossIndex" on in the run of "dungeonId".
json::Value DungeonHackClearBossProgress(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
        const auto bossIndex = ParseInt(context.RequireArg("bossIndex"), "bossIndex");
        const GameContent library(context.fixtures);
        Dungeons dungeons(player, library, context.clock.NowSeconds());
        dungeons.Item(dungeonId);
        // Points at the run itself, so the clearing below acts on it directly.
        json::Value* run = dungeons.Run(dungeonId);
        if (run == nullptr) Refuse("the dungeon is not started");
        dungeons.ClearBossesFrom(*run, bossIndex);
        // Taken after the clearing, so the client receives the run without the forgotten bosses.
        const json::Value changed = *run;
        return {{"dungeons", json::Value::array({changed})}};
    });
}

}  // namespace kestrune::devserver::methods
